#include "paint/controls/ColorRow.h"

#include "app/SettingKeys.h"
#include "paint/controls/BarLayout.h"
#include "paint/engine/ColorTable.h"

#include <algorithm>

namespace quendrow {
namespace {

constexpr Rank kFrames{802, 805};
constexpr Rank kSwatches{801, 815};

constexpr float kDropWhenShown = 4;
constexpr float kDropAfterPick = 8;

struct RowLayout {
    float firstX;
    float spacing;
    float scale;
    float raise;
};

constexpr PerDevice<RowLayout> kLayouts{
    .phone = {.firstX = 40, .spacing = 74, .scale = 0.86f, .raise = 10},
    .phoneHD = {.firstX = 50, .spacing = 86, .scale = 1, .raise = 12},
    .pad = {.firstX = 38, .spacing = 68, .scale = 0.72f, .raise = 10},
    .pad9 = {.firstX = 38, .spacing = 68, .scale = 0.72f, .raise = 10},
};

} // namespace

ColorRow::ColorRow(const Studio& studio, SharedTexture paintPattern)
    : studio_(studio), paintPattern_(std::move(paintPattern)), nodes_(studio.scene) {}

void ColorRow::show() {
    dropBelowCenter_ = kDropWhenShown;
    rebuild();
}

void ColorRow::hide() {
    nodes_.clear();
    frames_.clear();
}

int ColorRow::slotAt(Point onScreen) const {
    for (std::size_t i = 0; i < frames_.size(); ++i)
        if (frames_[i]->boundingBox().contains(onScreen))
            return static_cast<int>(i) + 1;
    return 0;
}

void ColorRow::select(int slot) {
    GameStatus& status = studio_.status;
    status.curPaintIndex = slot;
    status.settings.set(setting::kCurPaintIndex, slot);
    status.settings.flush();
    rebuild();
}

void ColorRow::setSmallColorTable(int chartPick) {
    GameStatus& status = studio_.status;
    const std::span recent = std::span(status.recentColors).first(status.recentColorCount());
    if (const auto found = std::ranges::find(recent, chartPick); found != recent.end())
        *found = recent.front();
    else
        std::shift_right(recent.begin(), recent.end(), 1);
    recent.front() = chartPick;

    for (std::size_t i = 0; i < recent.size(); ++i)
        status.settings.set(setting::kRecentColors[i], recent[i]);
    status.settings.flush();

    // Not stored: a restart goes back to the slot that was last tapped.
    status.curPaintIndex = kRainbowSlot + 1;
    dropBelowCenter_ = kDropAfterPick;
    rebuild();
    // The picked colour is current at once. The rainbow gets a new place here and another when the swatch is
    // shown: both draws belong to the random stream that the crayon and the magic colours share.
    studio_.engine.resetRainbow();
    studio_.engine.setCurRGB(false);
}

void ColorRow::rebuild() {
    const GameStatus& status = studio_.status;
    const RowLayout& layout = kLayouts[status.platformType];
    // Fetched before the old row goes, so that they are not loaded again.
    const Picture frame = studio_.scene.picture("colorout.png");
    const Picture rainbow = studio_.scene.picture("rainbow.png");
    hide();
    for (int slot = kRainbowSlot; slot <= kRainbowSlot + status.recentColorCount(); ++slot) {
        const Point place(layout.firstX + layout.spacing * (slot - 1),
                          toolBarCenterY(studio_) - dropBelowCenter_ +
                              (slot == status.curPaintIndex ? layout.raise : 0));
        frames_.push_back(&nodes_.add<Sprite>(studio_.rank(kFrames.nth(slot)), frame, place, layout.scale));
        auto& swatch =
            nodes_.add<Sprite>(studio_.rank(kSwatches.nth(slot)),
                               slot == kRainbowSlot ? rainbow : Picture(paintPattern_), place, layout.scale);
        if (slot != kRainbowSlot)
            swatch.tint = colorTable[status.recentColors[slot - 2] - 1];
    }
}

} // namespace quendrow
