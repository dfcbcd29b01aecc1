#pragma once

#include "scenes/shell/CommonS.h"

namespace quendrow {

/// The top bar with the title and the buttons of delete mode, and the bottom bar with either the home button
/// or the viewer's buttons.
class GalleryBars {
public:
    struct Actions {
        std::function<void()> delBackCall, trashCall;
        std::function<void()> moveToHome;
        std::function<void()> sBackBtn, sEditBtn, sShareBtn, sTrashBtn;
    };

    explicit GalleryBars(CommonS& scene) : scene_(scene) {}

    /// Builds the bars and the background. It comes before everything else here.
    void displayMainMenu(const Actions& actions);

    /// The number of pictures over the home button.
    void showForList(int pictureCount);
    /// The position of the picture shown, counted from 1, over the viewer's buttons.
    void showForViewer(int position, int pictureCount);

    void showDeleteMenu(bool withTrash);
    void hideDeleteMenu() { deleteMenu_->visible = false; }

    /// Leaves the menus as visible as they are.
    void setEnabled(bool enabled);

private:
    Button& addButton(Menu& menu, Rank rank, const std::string& name, double x, std::function<void()> onTap);

    CommonS& scene_;
    Label* titleLabel_ = nullptr;
    Menu* deleteMenu_ = nullptr;
    Button* trashButton_ = nullptr;
    Menu* homeMenu_ = nullptr;
    Menu* viewerMenu_ = nullptr;
};

} // namespace quendrow
