/*
 * Lays out the bottom buttons of a painting scene from a table of sizes per device. add() derives
 * a button's place from the number of children already in the menu, so the order of calls is the
 * order on screen. The eraser is added the same way, but its button is remembered so that its size
 * can change later.
 */
#include "scenes/painting/ButtonBar.h"

#include "paint/controls/BarLayout.h"

namespace quendrow {
namespace {

constexpr Rank kBackground{1100, 1101};
constexpr Rank kMenu{1101, 1102};
constexpr Rank kEraser{1102, 1105};

struct ButtonLayout {
    float firstX;
    float coloringStep; ///< That scene has one button more.
    float drawingStep;
    float buttonScale;
    float eraserOnScale;
};

constexpr PerDevice<ButtonLayout> kLayouts{
    .phone =
        {.firstX = 55, .coloringStep = 90, .drawingStep = 106, .buttonScale = 0.86f, .eraserOnScale = 0.94f},
    .phoneHD =
        {.firstX = 60, .coloringStep = 106, .drawingStep = 126, .buttonScale = 1.08f, .eraserOnScale = 1.15f},
    .pad =
        {.firstX = 74, .coloringStep = 104, .drawingStep = 124, .buttonScale = 0.55f, .eraserOnScale = 0.62f},
    .pad9 =
        {.firstX = 74, .coloringStep = 104, .drawingStep = 124, .buttonScale = 0.55f, .eraserOnScale = 0.62f},
};

} // namespace

ButtonBar::ButtonBar(const Studio& studio)
    : studio_(studio), buttonMenu_(studio.scene.add<Menu>(studio.rank(kMenu), studio.scene.size)) {
    studio.scene.addStrip(studio.rank(kBackground), "bgtopbottom.png", 0, buttonBarHeight(studio));
}

Button& ButtonBar::add(ButtonPictures pictures, std::function<void()> onTap, Rank rank) {
    const ButtonLayout& layout = kLayouts[studio_.status.platformType];
    const float step = studio_.sketchMode ? layout.drawingStep : layout.coloringStep;
    // On .phone with sketchMode off, the third button stands at 55 + 2 * 90 = 235.
    const Point place(layout.firstX + step * buttonMenu_.children().size(), buttonBarHeight(studio_) / 2);
    return buttonMenu_.add<Button>(rank, std::move(pictures), place, layout.buttonScale, std::move(onTap));
}

void ButtonBar::addEraser(std::function<void()> onTap) {
    eraserButton_ =
        &add(studio_.scene.buttonPictures("btneraser.png"), std::move(onTap), studio_.rank(kEraser));
}

void ButtonBar::setEraserScale(bool on) {
    const ButtonLayout& layout = kLayouts[studio_.status.platformType];
    // addEraser() must have run, since the pointer is null until then. The scale is set, not
    // multiplied, so repeated calls do not add up: on .phone it is 0.94 or 0.86.
    eraserButton_->scale = Point(on ? layout.eraserOnScale : layout.buttonScale);
}

} // namespace quendrow
