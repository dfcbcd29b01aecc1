#include "paint/engine/FloodFill.h"

#include "paint/engine/PixelBox.h"

namespace quendrow {

void floodfill(PixelMap& map, int x, int row, int newValue, int oldValue) {
    if (newValue == oldValue || !map.contains(x, row) || map.at(x, row) != oldValue)
        return;
    const int width = map.width();
    const int height = map.height();
    const std::span<int> cells = map.cells();
    const auto isOld = [&](int column, int line) { return cells[line * width + column] == oldValue; };

    // Each seed stands for one upright run. Only the top of each stretch beside a run becomes a seed, which
    // keeps the stack short.
    std::vector<Cell> seeds{{x, row}};
    while (!seeds.empty()) {
        const int column = seeds.back().x;
        int line = seeds.back().row;
        seeds.pop_back();
        while (line >= 0 && isOld(column, line))
            --line;

        const auto lookBeside = [&](int beside, bool inStretch) {
            const bool old = beside >= 0 && beside < width && isOld(beside, line);
            if (old && !inStretch)
                seeds.push_back({beside, line});
            return old;
        };
        bool left = false;
        bool right = false;
        for (++line; line < height && isOld(column, line); ++line) {
            cells[line * width + column] = newValue;
            left = lookBeside(column - 1, left);
            right = lookBeside(column + 1, right);
        }
    }
}

} // namespace quendrow
