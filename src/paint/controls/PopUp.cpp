/*
 * Builds the five-cell panel when it opens and removes all its nodes when it closes. open() lays
 * down the strip, the panel and the buttons; the owner then adds items and a highlight over them.
 * The menu pointer doubles as the open state, so both pointers are set and cleared together with
 * the nodes. Placement and ranks for both shapes come from cellCenter() and rank().
 */
#include "paint/controls/PopUp.h"

namespace quendrow {
namespace {

constexpr int kCellCount = 5;
constexpr float kGapAboveBars = 10;
constexpr float kHighlightSide = 100;
constexpr PerDevice<float> kCellSides{.phone = 90, .phoneHD = 100, .pad = 100, .pad9 = 80};

// Those of the tool pop-up; the size pop-up's are 100 higher.
constexpr Rank kStrip{899, 900};
constexpr Rank kPanel{900, 901};
constexpr Rank kMenu{901, 902};
constexpr Rank kHighlight{902, 916};
constexpr Rank kItems{903, 910};

} // namespace

PopUp::PopUp(const Studio& studio, Shape shape)
    : studio_(studio), shape_(shape), cellSide_(kCellSides[studio.status.platformType]),
      nodes_(studio.scene) {}

// Call it only on a closed pop-up, because nothing here removes an earlier set of nodes.
void PopUp::open(const std::function<void(int)>& onTap) {
    const CommonS& scene = studio_.scene;
    const float length = kCellCount * cellSide_;
    const Size panel = shape_ == Shape::Row ? Size{length, cellSide_} : Size{cellSide_, length};
    // Five cells have a middle one, number 2, whose centre is also the panel's in either shape.
    const Point center = cellCenter(kCellCount / 2);

    // The strip also covers the gap under the panel, so that a near miss does not paint.
    strip_ = &nodes_.add<Sprite>(rank(kStrip),
                                 scene.picture("bgbtntrans.png", {panel.width, panel.height + kGapAboveBars}),
                                 center - Point(0, kGapAboveBars / 2));
    nodes_.add<Sprite>(rank(kPanel), scene.picture("bgmiddlemenu2.png", panel), center);
    menu_ = &nodes_.add<Menu>(rank(kMenu), scene.size);
    const Picture clear = scene.picture("bgbtntrans.png", {cellSide_, cellSide_});
    for (int cell = 0; cell < kCellCount; ++cell)
        menu_->add<Button>({}, ButtonPictures{clear, clear}, cellCenter(cell), 1,
                           [onTap, cell] { onTap(cell); });
}

void PopUp::close() {
    nodes_.clear();
    strip_ = nullptr;
    menu_ = nullptr;
}

Sprite& PopUp::addItem(int cell, int choice, Picture picture, float scale) {
    return nodes_.add<Sprite>(rank(kItems.nth(choice)), std::move(picture), cellCenter(cell), scale);
}

void PopUp::highlight(int cell) {
    nodes_.add<Sprite>(rank(kHighlight), studio_.scene.picture("btntransback.png"), cellCenter(cell),
                       cellSide_ / kHighlightSide);
}

// The setting is not remembered: on a closed pop-up the call has no effect, and the next open()
// makes a new menu.
void PopUp::setEnabled(bool enabled) {
    if (menu_)
        menu_->enabled = enabled;
}

// The shape's offset adds to the scene's. In the drawing scene a column's +100 and the scene's
// -100 cancel out, so 900 stays 900.
Rank PopUp::rank(Rank inToolPopUp) const {
    return studio_.rank(inToolPopUp + (shape_ == Shape::Row ? 0 : 100));
}

// The corner cell is the row's last but the column's first. In a scene 1000 wide with cells of 90,
// row cell 4 is centred at x = 955 and cell 0 at 595.
Point PopUp::cellCenter(int cell) const {
    const Point corner(studio_.scene.size.width - cellSide_ / 2,
                       studio_.barsTop() + kGapAboveBars + cellSide_ / 2);
    return corner + cellSide_ * (shape_ == Shape::Row ? Point(cell - (kCellCount - 1), 0) : Point(0, cell));
}

} // namespace quendrow
