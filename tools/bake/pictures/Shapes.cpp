/*
 * Measures and divides line masks with a flood fill, a disc test and a two-sweep distance pass.
 * The functions share no state, and they differ off the picture: the fill and the distances meet a
 * line there, the erosion more mask.
 */
#include "pictures/Shapes.h"

#include <algorithm>

namespace quendrow::bake {

Areas areasBetween(const Mask& lines) {
    Areas areas{Grid<int>(lines.width(), lines.height())};
    std::vector<Cell> pending;
    const auto claim = [&](Cell cell, int id) {
        if (lines.valueOr(cell, 1) || areas.ids[cell] != 0) {
            return false;
        }
        // Marked before it is queued, so a cell enters the list only once, however many neighbours
        // reach it.
        areas.ids[cell] = id;
        pending.push_back(cell);
        return true;
    };
    lines.forEachCell([&](Cell start) {
        if (claim(start, areas.count + 1)) {
            ++areas.count;
        }
        // The whole area is filled before the scan moves on, so the count is still its number.
        while (!pending.empty()) {
            const auto [x, y] = pending.back();
            pending.pop_back();
            for (const Cell next : {Cell{x, y - 1}, Cell{x, y + 1}, Cell{x - 1, y}, Cell{x + 1, y}}) {
                claim(next, areas.count);
            }
        }
    });
    return areas;
}

Mask eroded(const Mask& mask, int radius) {
    std::vector<Cell> disc;
    for (int y = -radius; y <= radius; ++y) {
        for (int x = -radius; x <= radius; ++x) {
            // Radius 2 keeps 13 cells: (2, 0) passes with 4, (2, 1) fails with 5.
            if (x * x + y * y <= radius * radius) {
                disc.push_back({x, y});
            }
        }
    }
    return maskWhere(mask.width(), mask.height(), [&](Cell cell) {
        return std::ranges::all_of(disc, [&](Cell step) {
            return mask.valueOr({cell.x + step.x, cell.y + step.y}, 1);
        });
    });
}

Grid<int> clearance(const Mask& lines) {
    Grid<int> steps(lines.width(), lines.height());
    const auto viaNeighbours = [&](Cell cell, int side) {
        return 1 +
               std::min(steps.valueOr({cell.x + side, cell.y}, 0), steps.valueOr({cell.x, cell.y + side}, 0));
    };
    // One sweep from the top left, then one back from the bottom right.
    lines.forEachCell([&](Cell cell) { steps[cell] = lines[cell] ? 0 : viaNeighbours(cell, -1); });
    // The first sweep sees only what lies above and to the left: in an empty 5 x 5 picture it
    // gives the bottom right pixel 5, which this one lowers to 1.
    lines.forEachCell([&](Cell mirrored) {
        const Cell cell{lines.width() - 1 - mirrored.x, lines.height() - 1 - mirrored.y};
        steps[cell] = std::min(steps[cell], viaNeighbours(cell, 1));
    });
    return steps;
}

} // namespace quendrow::bake
