#pragma once

#include "scenes/shell/CommonS.h"

namespace quendrow {

/// A box on a dark veil, as the painting scenes and the gallery use it. Each `show` opens the box if need be
/// and replaces what is in it. Locking the scene behind it is up to the owner.
class DialogBox {
public:
    struct Answer {
        std::string picture;
        std::function<void()> onTap;
    };

    /// `level` is the box's z-order in the scene; the other z-orders and the tags count from it.
    DialogBox(CommonS& scene, int level, std::function<void()> onCancel);

    /// A title over two answers side by side.
    void showQuestion(const std::string& title, int fontSize, Answer yes, Answer no);
    /// Two answers one above the other, with no title.
    void showChoice(Answer upper, Answer lower);
    /// A line of text and no button at all.
    Label& showNotice(const std::string& text, int fontSize);
    /// A line of text and only the cancel button.
    void showFailure(const std::string& text);
    void close();

    /// Adds a picture to what is in the open box, in the box's coordinates.
    void decorate(const std::string& picture, Point place, int index);

private:
    void openEmpty();
    Menu& addMenu();
    void addAnswer(Menu& menu, Answer answer, Point place);

    CommonS& scene_;
    int level_;
    std::function<void()> onCancel_;
    Sprite* dialogVeil_ = nullptr;
    Sprite* dialogBox_ = nullptr;
};

} // namespace quendrow
