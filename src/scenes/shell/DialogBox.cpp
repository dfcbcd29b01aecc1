/*
 * Shows one dialog at a time as a veil and a box, and refills that box for each question, choice
 * or notice. Each show method starts with `openEmpty`, then adds its texts and answers; a menu
 * made by `addMenu` brings the cancel button along. `close` takes both nodes away.
 */
#include "scenes/shell/DialogBox.h"

namespace quendrow {
namespace {

// Counted from the dialog's level.
constexpr Rank kVeil{-1, 0};
constexpr Rank kBox{0, 1};
constexpr Rank kNotice{1, 1};
constexpr Rank kTitle{1, 2};
constexpr Rank kFirstDecoration{1, 2};
constexpr Rank kButtons{1, 3};

// Places inside the box, since the labels, menus and buttons are added beneath it.
constexpr Point kTitlePlace{195, 169};
constexpr Point kNoticePlace{195, 150};
constexpr Point kCancelPlace{340, 268};
constexpr Point kYesPlace{108, 58};
constexpr Point kNoPlace{282, 58};
constexpr Point kUpperPlace{195, 170};
constexpr Point kLowerPlace{195, 70};
constexpr int kFailureFontSize = 60;

} // namespace

DialogBox::DialogBox(CommonS& scene, int level, std::function<void()> onCancel)
    : scene_(scene), level_(level), onCancel_(std::move(onCancel)) {}

void DialogBox::showQuestion(const std::string& title, int fontSize, Answer yes, Answer no) {
    openEmpty();
    dialogBox_->add<Label>(kTitle + level_, title, scene_.textStyle(fontSize, kBlack), kTitlePlace);
    Menu& menu = addMenu();
    addAnswer(menu, std::move(yes), kYesPlace);
    addAnswer(menu, std::move(no), kNoPlace);
}

void DialogBox::showChoice(Answer upper, Answer lower) {
    openEmpty();
    Menu& menu = addMenu();
    addAnswer(menu, std::move(upper), kUpperPlace);
    addAnswer(menu, std::move(lower), kLowerPlace);
}

// Adds no menu and so no cancel button: the notice stays until the code closes or refills the box.
// The returned label is part of the content that this removes.
Label& DialogBox::showNotice(const std::string& text, int fontSize) {
    openEmpty();
    return dialogBox_->add<Label>(kNotice + level_, text, scene_.textStyle(fontSize, kBlack), kNoticePlace);
}

void DialogBox::showFailure(const std::string& text) {
    showNotice(text, kFailureFontSize);
    addMenu();
}

// Both pointers become null, so a second call does nothing and the next show builds a new veil and
// box.
void DialogBox::close() {
    if (!dialogBox_)
        return;
    std::exchange(dialogVeil_, nullptr)->remove();
    std::exchange(dialogBox_, nullptr)->remove();
}

void DialogBox::decorate(const std::string& picture, Point place, int index) {
    dialogBox_->add<Sprite>(kFirstDecoration.nth(index) + level_, scene_.picture(picture), place);
}

// An open box is kept and only emptied, so one dialog can follow another without the veil being
// rebuilt.
void DialogBox::openEmpty() {
    if (!dialogBox_) {
        dialogVeil_ = &scene_.addBackdrop(scene_, kVeil + level_, "bgtransblack.png");
        dialogBox_ = &scene_.add<Sprite>(kBox + level_, scene_.picture("diabox.png"), scene_.at(0.5, 0.55));
    }
    while (!dialogBox_->children().empty())
        dialogBox_->children().back()->remove();
}

Menu& DialogBox::addMenu() {
    auto& menu = dialogBox_->add<Menu>(kButtons + level_, scene_.size);
    // The cancel callback is copied, not moved, because each later menu needs it again.
    addAnswer(menu, {"btndiacancel.png", onCancel_}, kCancelPlace);
    return menu;
}

void DialogBox::addAnswer(Menu& menu, Answer answer, Point place) {
    menu.add<Button>({}, scene_.buttonPictures(answer.picture), place, 1, std::move(answer.onTap));
}

} // namespace quendrow
