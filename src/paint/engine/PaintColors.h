#pragma once

#include "app/GameStatus.h"
#include "platform/gfx/Image.h"
#include "platform/system/Random.h"

#include <span>

namespace quendrow {

/// The colour that magic gives a region. Each `magicIndex`, 0 to 79, deals the colours out differently.
Rgb magicColorOf(int region, int magicIndex);

/// What the tools paint with: the colour of the selected slot, the rainbow's walk, and the deal of the
/// magic colours.
class PaintColors {
public:
    /// Flips a coin for one of the two rainbow orders.
    PaintColors(const GameStatus& status, Random& random);

    /// Jumps to a random place in the rainbow. It shows from the next `setCurRGB`.
    void resetRainbow();
    /// Takes the colour of the selected slot. The rainbow advances only while it is that slot.
    void setCurRGB(bool advanceRainbow);
    Rgb currentRGB() const { return currentRGB_; }

    void dealMagicColors();
    int magicIndex() const { return magicIndex_; }

private:
    void setRainbowCol();

    const GameStatus& status_;
    Random& random_;
    std::span<const int> rainbowColors_;
    int rainbowPos_ = 0;
    Rgb currentRGB_;
    int magicIndex_ = 0;
};

} // namespace quendrow
