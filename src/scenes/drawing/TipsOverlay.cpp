/*
 * Builds the tips as children of one veil sprite: two lines of text, two pictures, the row of tool
 * icons and a button. Positions are fractions of the screen, with the heights taken from the
 * device's layout. Because everything hangs on the veil, removing it takes the whole overlay away.
 */
#include "scenes/drawing/TipsOverlay.h"

#include "paint/controls/ToolIcons.h"

namespace quendrow {
namespace {

constexpr Rank kVeil{2199, 2200};
constexpr Rank kContents{2200, 2201};

/// Heights are fractions of the screen.
struct TipsLayout {
    double firstLineY, secondLineY, picturesY, iconsY, buttonY;
    int fontSize;
    float scale;
};

constexpr PerDevice<TipsLayout> kLayouts{
    .phone = {0.855, 0.82, 0.51, 0.74, 0.2, 34, 0.85f},
    .phoneHD = {0.88, 0.84, 0.54, 0.75, 0.26, 40, 1},
    .pad = {0.85, 0.81, 0.51, 0.72, 0.23, 40, 1},
    .pad9 = {0.855, 0.815, 0.475, 0.73, 0.185, 40, 1},
};

constexpr double kTextX = 0.02;
// The pencil stands over the first picture, and the tools that its lines hold in over the second.
constexpr std::array<double, kToolRow.size()> kIconX{0.25, 0.55, 0.675, 0.8, 0.925};

} // namespace

void addTipsOverlay(CommonS& scene, std::function<void()> onClose) {
    const TipsLayout& layout = kLayouts[scene.status.platformType];
    Sprite& veil = scene.addBackdrop(scene, kVeil, "bgtransblack.png");
    // Numbers each new child by how many the veil already has, so the order of the calls below
    // sets the ranks.
    const auto nextRank = [&veil] { return kContents.nth(static_cast<int>(veil.children().size())); };
    const auto addLine = [&](const char* text, double y) {
        veil.add<Label>(nextRank(), text, scene.textStyle(layout.fontSize, kWhite), scene.at(kTextX, y))
            .anchor = {0, 0.5f};
    };
    const auto addPicture = [&](const char* name, double x, double y) {
        veil.add<Sprite>(nextRank(), scene.picture(name), scene.at(x, y), layout.scale);
    };

    addLine("If you sketch with a pencil,", layout.firstLineY);
    addLine("you can preserve the sketch lines.", layout.secondLineY);
    addPicture("tipmanual1.png", 0.25, layout.picturesY);
    addPicture("tipmanual2.png", 0.75, layout.picturesY);
    // kIconX takes its length from kToolRow, so a tool added there needs an x of its own, or its
    // icon gets 0.
    for (std::size_t i = 0; i < kToolRow.size(); ++i)
        addPicture(toolIcon(kToolRow[i]), kIconX[i], layout.iconsY);

    auto& menu = veil.add<Menu>(nextRank(), scene.size);
    // The menu carries the scale and the button keeps 1, so the 0.85 of a phone is applied once
    // and not twice.
    menu.scale = Point(layout.scale);
    // The capture refers to the sprite itself and not to a local of this function, so it still
    // holds when the button is tapped.
    menu.add<Button>({}, scene.buttonPictures("tiptapbtn.png"), scene.at(0.5, layout.buttonY), 1,
                     [&veil, onClose = std::move(onClose)] {
                         veil.remove();
                         onClose();
                     });
}

} // namespace quendrow
