/*
 * Builds the gallery's background and two bars, then switches between their states by changing
 * only text, visibility and the enabled flag. displayMainMenu creates the nodes and keeps pointers
 * to those that change; the other public methods use these pointers unchecked, and they are null
 * until then. The home and viewer menus share the bottom bar and take turns being visible, while
 * the delete menu in the top bar is switched on its own.
 */
#include "scenes/gallery/GalleryBars.h"

#include "scenes/gallery/GalleryLayout.h"

#include <fmt/core.h>

namespace quendrow {
namespace {

constexpr Rank kBackground{1, 1};
constexpr Rank kTopBar{600, 601};
constexpr Rank kTitle{601, 602};
constexpr Rank kDeleteMenu{601, 603};
constexpr Rank kTrashButton{602, 604};
constexpr Rank kBottomBar{700, 701};
constexpr Rank kHomeMenu{701, 702};
constexpr Rank kViewerMenu{701, 704};

constexpr Rgb kTitleColor{254, 142, 122};
constexpr double kButtonSize = 88;

std::string countText(int pictureCount) {
    return fmt::format("{} {}", pictureCount, pictureCount > 1 ? "paintings" : "painting");
}

} // namespace

void GalleryBars::displayMainMenu(const Actions& actions) {
    const GalleryLayout& layout = kGalleryLayouts[scene_.status.platformType];
    const auto [width, height] = scene_.size;
    scene_.addBackdrop(scene_, kBackground, "bgwhite.png");

    Sprite& topBar = scene_.addStrip(kTopBar, "bgtopbottom.png", height - layout.barHeight, layout.barHeight);
    // The title hangs on the scene and not on the bar, so it is given the bar's position.
    titleLabel_ = &scene_.add<Label>(kTitle, countText(scene_.status.pictureCount),
                                     scene_.textStyle(layout.titleFontSize, kTitleColor), topBar.position);
    deleteMenu_ = &topBar.add<Menu>(kDeleteMenu, scene_.size);
    // On a phone this is 0.9 * 88 * 0.86, about 68 units in from either edge.
    const double inset = 0.9 * kButtonSize * layout.buttonScale;
    addButton(*deleteMenu_, {}, "btnlistback.png", inset, actions.delBackCall);
    trashButton_ = &addButton(*deleteMenu_, kTrashButton, "btntrash.png", width - inset, actions.trashCall);
    deleteMenu_->visible = false;

    Sprite& bottomBar = scene_.addStrip(kBottomBar, "bgtopbottom.png", 0, layout.barHeight);
    homeMenu_ = &bottomBar.add<Menu>(kHomeMenu, scene_.size);
    addButton(*homeMenu_, {}, "btnhome.png", 0.5 * width, actions.moveToHome);
    viewerMenu_ = &bottomBar.add<Menu>(kViewerMenu, scene_.size);
    addButton(*viewerMenu_, {}, "btnlistback.png", 0.14 * width, actions.sBackBtn);
    addButton(*viewerMenu_, {}, "btnbrush.png", 0.38 * width, actions.sEditBtn);
    addButton(*viewerMenu_, {}, "btnshare.png", 0.62 * width, actions.sShareBtn);
    addButton(*viewerMenu_, {}, "btntrash.png", 0.86 * width, actions.sTrashBtn);
    viewerMenu_->visible = false;
}

// The menu hangs on a bar, so y counts from the bar: half its height, 45 on a phone. The button
// gets its own copy of the action, so the Actions need not outlive displayMainMenu.
Button& GalleryBars::addButton(Menu& menu, Rank rank, const std::string& name, double x,
                               std::function<void()> onTap) {
    const GalleryLayout& layout = kGalleryLayouts[scene_.status.platformType];
    return menu.add<Button>(rank, scene_.buttonPictures(name), Point(x, layout.barHeight * 0.5),
                            layout.buttonScale, std::move(onTap));
}

void GalleryBars::showForList(int pictureCount) {
    titleLabel_->setText(countText(pictureCount));
    homeMenu_->visible = true;
    viewerMenu_->visible = false;
}

void GalleryBars::showForViewer(int position, int pictureCount) {
    titleLabel_->setText(fmt::format("{} / {}", position, pictureCount));
    homeMenu_->visible = false;
    viewerMenu_->visible = true;
}

void GalleryBars::showDeleteMenu(bool withTrash) {
    deleteMenu_->visible = true;
    // Set on each call, so a trash button hidden earlier comes back when it is wanted.
    trashButton_->visible = withTrash;
}

void GalleryBars::setEnabled(bool enabled) {
    // Hidden menus are switched too, so one that is shown during a lock is locked as well.
    for (Menu* menu : {deleteMenu_, homeMenu_, viewerMenu_})
        menu->enabled = enabled;
}

} // namespace quendrow
