/*
 * Checks the smoothing of finger points into curves that run from midpoint to midpoint, with the
 * raw points as controls. add() collects points and calcSmoothPoints() hands out the new part of
 * the curve once, so a later call goes on where the last one ended.
 */
#include "paint/engine/StrokePath.h"

#include "support/Matchers.h"

namespace quendrow {
namespace {

TEST(StrokePath, DropsStepsOfUpToOneAndAHalf) {
    StrokePath path({10, 10});
    path.add({11, 10});
    path.add({11.5f, 10});
    EXPECT_THAT(path.calcSmoothPoints(), IsEmpty());
    // Measured from the last point kept, (10, 10), not from the dropped one. The curve ends at the
    // midpoint, 10.75.
    path.add({11.5001f, 10});
    EXPECT_THAT(path.calcSmoothPoints().back(), IsAt(10.75, 10));
}

TEST(StrokePath, TakesAStepForEveryTwoPixelsWithinLimits) {
    for (const auto& [length, steps] :
         {std::pair{10, 32}, {65, 32}, {70, 35}, {255, 127}, {256, 128}, {300, 128}}) {
        StrokePath path({0, 0});
        // Twice the length, because the curve stops halfway.
        path.add({2 * length, 0});
        EXPECT_EQ(path.calcSmoothPoints().size(), steps + 1) << length;
    }
}

TEST(StrokePath, RoundsACornerAndJoinsUpAcrossTicks) {
    StrokePath path({0, 0});
    path.add({40, 0});
    const std::vector<Point> first = path.calcSmoothPoints();
    EXPECT_THAT(first.front(), IsAt(0, 0));
    EXPECT_THAT(first.back(), IsAt(20, 0));
    EXPECT_THAT(path.calcSmoothPoints(), IsEmpty());

    path.add({40, 40});
    path.add({40, 80});
    const std::vector<Point> second = path.calcSmoothPoints();
    // Two curves of 32 steps, each with both its ends, so (40, 20) comes twice. Halfway along the
    // first: 20 / 4 + 40 / 2 + 40 / 4 = 35.
    ASSERT_EQ(second.size(), 66);
    EXPECT_THAT(second[0], IsAt(20, 0));
    EXPECT_THAT(second[16], IsAt(35, 5));
    EXPECT_THAT(second[32], IsAt(40, 20));
    EXPECT_THAT(second[65], IsAt(40, 60));
}

TEST(StrokePath, BridgesOnlyTheGapsThatAreTooLong) {
    const std::vector<Point> points{{0, 0}, {3, 0}, {3, 0}, {3, 7.5f}};
    // 7.5 needs three steps of 2.5 to stay within 3; a gap of exactly 3 is left alone.
    EXPECT_THAT(bridgeGaps(points, 3),
                ElementsAre(IsAt(0, 0), IsAt(3, 0), IsAt(3, 0), IsAt(3, 2.5), IsAt(3, 5), IsAt(3, 7.5)));
}

} // namespace
} // namespace quendrow
