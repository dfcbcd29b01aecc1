/*
 * Chooses paint colours through tables of indexes into `colorTable`. The rainbow is a window on
 * one table with a position that wraps around, and magic colours come from another, shifted by the
 * dealt index.
 */
#include "paint/engine/PaintColors.h"

#include "paint/engine/ColorTable.h"

namespace quendrow {
namespace {

constexpr int kRainbowRun = 7;
constexpr int kRainbowLength = 6 * kRainbowRun;
constexpr int kMagicColorCount = 80;

// clang-format off
/// Runs from red to violet, as indexes into `colorTable`. One order leaves out the last, the other the first.
constexpr std::array<int, kRainbowLength + kRainbowRun> kRainbowRuns{
     1,  5,  9, 13,  17,  21,  25,
     2,  6, 10, 14,  18,  22,  26,
     3,  7, 11, 15,  19,  23,  27,
    34, 55, 59, 83, 110, 118, 122,
    37, 57, 64, 85, 106, 119, 124,
    36, 58, 60, 77, 103, 120, 129,
    40, 59, 67, 93, 105, 121, 127,
};

constexpr std::array<int, kMagicColorCount> magicColorTable{
     1,  5,   9, 13,  17,  21,  25, 146,
     2,  6,  10, 14,  18,  22,  26, 148,
     3,  7,  11, 15,  19,  23,  27, 151,
    34, 55,  59, 83, 102, 118, 122, 155,
    37, 57,  64, 85, 110, 119, 124, 153,
    36, 58,  65, 77, 105, 120, 129, 145,
    40, 59,  67, 93, 109, 121, 123, 161,
    43, 60,  66, 90, 104, 132, 127, 162,
    41, 53,  72, 97, 112, 143, 131, 164,
    45, 61, 144, 98,  99, 154, 138, 167,
};
// clang-format on

} // namespace

Rgb magicColorOf(int region, int magicIndex) {
    // Unsigned, so that the largest id cannot overflow. Line pixels, region 0, take the first colour.
    const unsigned place = (static_cast<unsigned>(region) + magicIndex) % kMagicColorCount;
    // Region 3 with index 79 gives 82, which wraps to place 2 and so to entry 9. Regions 80 apart
    // share a colour.
    return colorTable[region == 0 ? 0 : magicColorTable[place]];
}

PaintColors::PaintColors(const GameStatus& status, Random& random) : status_(status), random_(random) {
    // Must come before `setCurRGB`, which reads the rainbow span if that slot is selected; until
    // here the span is empty.
    setRainbowCol();
    setCurRGB(false);
}

void PaintColors::setRainbowCol() {
    // Starts at entry 0 or 7 and takes 42 of the 49, so either window ends within the table.
    rainbowColors_ = std::span(kRainbowRuns).subspan(random_.below(2) * kRainbowRun, kRainbowLength);
}

void PaintColors::resetRainbow() {
    rainbowPos_ = random_.below(kRainbowLength);
}

void PaintColors::setCurRGB(bool advanceRainbow) {
    if (status_.curPaintIndex != kRainbowSlot) {
        // Slots after the rainbow's map to `recentColors` from 0, and the numbers stored there
        // count from 1: a stored 5 means `colorTable[4]`.
        currentRGB_ = colorTable[status_.recentColors[status_.curPaintIndex - kRainbowSlot - 1] - 1];
        return;
    }
    if (advanceRainbow)
        rainbowPos_ = (rainbowPos_ + 1) % kRainbowLength;
    // Rainbow entries are already indexes from 0, so nothing is subtracted here.
    currentRGB_ = colorTable[rainbowColors_[rainbowPos_]];
}

void PaintColors::dealMagicColors() {
    magicIndex_ = random_.below(kMagicColorCount);
}

} // namespace quendrow
