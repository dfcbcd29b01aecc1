/*
 * Checks the flood fill against drawn mazes, useless seeds and a plain recursive fill. The drawn
 * tests go through flooded(), which turns a grid into a map, fills it and turns it back. The
 * random test runs both fills on copies of one map and wants the same result.
 */
#include "paint/engine/FloodFill.h"

#include "Grids.h"
#include "platform/system/Random.h"

namespace quendrow {
namespace {

Grid flooded(const Grid& grid, Cell seed, char newValue = 'o') {
    PixelMap map = mapOf(grid);
    floodfill(map, seed.x, seed.row, newValue, '.');
    return gridOf(PixelBox::at({}, map.width(), map.height()),
                  [&](int x, int row) { return map.at(x, row); });
}

// The slow but obvious rule. A painted cell no longer holds oldValue, which is what ends the
// recursion, so newValue must differ from oldValue.
void floodPixelByPixel(PixelMap& map, int x, int row, int newValue, int oldValue) {
    if (!map.contains(x, row) || map.at(x, row) != oldValue)
        return;
    map.at(x, row) = newValue;
    for (const Cell step : {Cell{1, 0}, {-1, 0}, {0, 1}, {0, -1}})
        floodPixelByPixel(map, x + step.x, row + step.row, newValue, oldValue);
}

TEST(FloodFill, PassesThroughSidesButNotThroughCornersOrRoundTheEdge) {
    const Grid maze{"..#...#.", //
                    ".##.#.#.", //
                    "....#.#.", //
                    "####..#.", //
                    "...#.#.."};
    // Column 6 of the last row touches the filled part only at a corner and stays open. So does
    // column 7, which a step left from x = 0 would reach if rows ran on into each other.
    const Grid expected{"oo#ooo#.", //
                        "o##o#o#.", //
                        "oooo#o#.", //
                        "####oo#.", //
                        "...#o#.."};
    EXPECT_EQ(flooded(maze, {4, 4}), expected);
}

TEST(FloodFill, ChangesNothingFromABadSeedOrToTheSameValue) {
    const Grid grid{"..", "#.", ".."};
    // One seed beyond each side of the grid, then one on a wall.
    for (const Cell seed : {Cell{-1, 0}, {2, 0}, {0, -1}, {0, 3}, {0, 1}})
        EXPECT_EQ(flooded(grid, seed), grid);
    EXPECT_EQ(flooded(grid, {0, 0}, '.'), grid);
}

TEST(FloodFill, AgreesWithThePlainRuleOnRandomMaps) {
    Random random(5);
    for (int round = 0; round < 900; ++round) {
        PixelMap map(1 + random.below(16), 1 + random.below(16));
        // From mazes to nearly empty pages, whose columns are filled in blocks.
        const int oneWallIn = 3 + round % 30;
        for (int& cell : map.cells())
            cell = random.below(oneWallIn) == 0;
        // The seed may hit a wall; then both fills must leave the map as it is.
        const Cell seed{random.below(map.width()), random.below(map.height())};
        PixelMap expected = map;
        floodPixelByPixel(expected, seed.x, seed.row, 7, 0);
        floodfill(map, seed.x, seed.row, 7, 0);
        ASSERT_TRUE(map == expected) << "round " << round;
    }
}

} // namespace
} // namespace quendrow
