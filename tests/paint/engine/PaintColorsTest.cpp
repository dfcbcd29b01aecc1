/*
 * Checks which colour the palette gives for a slot, how the rainbow slot moves on, and how magic
 * colours follow from a region number. PaintColors reads the chosen slot from the shared status,
 * so a test sets curPaintIndex first and then calls setCurRGB(), whose argument says whether the
 * rainbow takes a step.
 */
#include "paint/engine/PaintColors.h"

#include "paint/engine/ColorTable.h"
#include "support/Matchers.h"
#include "support/Sandbox.h"

#include <climits>

namespace quendrow {
namespace {

struct CurrentColor : testing::Test {
    TempFolder folder;
    SetClock clock;
    GameStatus status{deviceOf(PlatformType::Pad), folder.path(), clock};
    Random random{3};
};

TEST_F(CurrentColor, ASlotGivesItsRecentColourAndLeavesTheRainbowWhereItIs) {
    status.curPaintIndex = kRainbowSlot;
    PaintColors colors(status, random);
    const Rgb rainbow = colors.currentRGB();
    for (const auto& [slot, color] : {std::pair{2, Rgb{255, 58, 88}}, {6, {0, 156, 163}}}) {
        status.curPaintIndex = slot;
        colors.setCurRGB(true);
        EXPECT_EQ(colors.currentRGB(), color);
    }
    status.curPaintIndex = kRainbowSlot;
    // With false the rainbow shows its colour without stepping, so the visits to the other slots
    // have left no trace.
    colors.setCurRGB(false);
    EXPECT_EQ(colors.currentRGB(), rainbow);
}

TEST_F(CurrentColor, TheRainbowGoesRoundInOneOfTwoOrders) {
    status.curPaintIndex = kRainbowSlot;
    std::vector<std::array<Rgb, 4>> walks; // The first, second and last colour, and the one after that.
    // Each PaintColors settles on its order by chance, so it takes several to see both.
    for (int scene = 0; scene < 12; ++scene) {
        PaintColors colors(status, random);
        std::vector<Rgb> walk;
        for (int step = 0; step <= 42; ++step, colors.setCurRGB(true))
            walk.push_back(colors.currentRGB());
        walks.push_back({walk[0], walk[1], walk[41], walk[42]});
    }
    const std::array first{colorTable[1], colorTable[5], colorTable[129], Rgb{214, 0, 64}};
    const std::array second{colorTable[2], colorTable[6], colorTable[127], Rgb{215, 0, 16}};
    EXPECT_THAT(walks,
                testing::AllOf(Contains(first), Contains(second), Each(testing::AnyOf(first, second))));
}

TEST(MagicColors, FollowTheRegionRoundATableOfEighty) {
    EXPECT_EQ(magicColorOf(1, 0), colorTable[5]);
    EXPECT_EQ(magicColorOf(80, 0), colorTable[1]);
    EXPECT_EQ(magicColorOf(1, 79), colorTable[1]);
    EXPECT_EQ(magicColorOf(0, 33), (Rgb{163, 0, 40}));
    // The region has to be reduced before the sum, which would overflow otherwise: INT_MAX % 80 is
    // 47, and (47 + 79) % 80 gives entry 46.
    EXPECT_EQ(magicColorOf(INT_MAX, 79), magicColorOf(INT_MAX % 80, 79));
}

} // namespace
} // namespace quendrow
