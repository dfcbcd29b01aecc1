#include "paint/engine/FloodFill.h"

#include "paint/engine/PixelBox.h"

#include <algorithm>

namespace quendrow {
namespace {

/// How far to either side a run looks for columns like its own. It bounds the looking that comes to nothing.
constexpr int kWidestReach = 128;

/// The upright run of one value through a pixel.
PixelBox runThrough(const PixelMap& map, Cell cell) {
    const int value = map.at(cell.x, cell.row);
    PixelBox run = PixelBox::around(cell, 0);
    while (run.minRow > 0 && map.at(cell.x, run.minRow - 1) == value)
        --run.minRow;
    while (run.maxRow + 1 < map.height() && map.at(cell.x, run.maxRow + 1) == value)
        ++run.maxRow;
    return run;
}

/// A run together with the columns beside it that have the very same run. Going down a column touches a new
/// line of memory at every pixel, so such columns are much quicker to fill row by row.
PixelBox withLikeColumns(const PixelMap& map, const PixelBox& run) {
    const int value = map.at(run.minX, run.minRow);
    PixelBox block{std::max(run.minX - kWidestReach, 0), std::min(run.maxX + kWidestReach, map.width() - 1),
                   run.minRow, run.maxRow};
    const auto narrowBy = [&](int row) {
        if (!map.contains(0, row))
            return;
        const std::span<const int> cells = map.row(row);
        const auto differs = [value, inRun = cells[run.minX] == value](int cell) {
            return (cell == value) != inRun;
        };
        const auto right = cells.begin() + run.minX;
        const auto left = std::make_reverse_iterator(right);
        block.maxX = std::find_if(right, cells.begin() + block.maxX + 1, differs) - cells.begin() - 1;
        block.minX = cells.rend() - std::find_if(left, cells.rend() - block.minX, differs);
    };
    // The ends first: under a slanting line they rule out every neighbour at once.
    for (const int row : {run.minRow - 1, run.maxRow + 1, run.maxRow})
        narrowBy(row);
    for (int row = run.minRow; row < run.maxRow && block.width() > 1; ++row)
        narrowBy(row);
    return block;
}

} // namespace

void floodfill(PixelMap& map, int x, int row, int newValue, int oldValue) {
    if (newValue == oldValue || !map.contains(x, row))
        return;
    // Each seed stands for one upright run.
    std::vector<Cell> seeds{{x, row}};
    while (!seeds.empty()) {
        const Cell seed = seeds.back();
        seeds.pop_back();
        if (map.at(seed.x, seed.row) != oldValue)
            continue;
        const PixelBox block = withLikeColumns(map, runThrough(map, seed));

        // Only the top of each stretch beside the block becomes a seed, which keeps the stack short.
        const auto lookAt = [&](Cell beside, bool inStretch) {
            const bool old =
                beside.x >= 0 && beside.x < map.width() && map.at(beside.x, beside.row) == oldValue;
            if (old && !inStretch)
                seeds.push_back(beside);
            return old;
        };
        bool left = false;
        bool right = false;
        for (int line = block.minRow; line <= block.maxRow; ++line) {
            std::ranges::fill(map.row(line).subspan(block.minX, block.width()), newValue);
            left = lookAt({block.minX - 1, line}, left);
            right = lookAt({block.maxX + 1, line}, right);
        }
    }
}

} // namespace quendrow
