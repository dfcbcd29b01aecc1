#pragma once

#include "paint/engine/PixelBox.h"
#include "paint/engine/PixelMap.h"
#include "support/Matchers.h"

#include <string>

namespace quendrow {

/// A small picture, drawn in the source one character to a pixel.
using Grid = std::vector<std::string>;

/// Each cell holds its character.
inline PixelMap mapOf(const Grid& grid) {
    PixelMap map(static_cast<int>(grid.front().size()), static_cast<int>(grid.size()));
    for (int row = 0; row < map.height(); ++row)
        std::ranges::copy(grid[row], map.row(row).begin());
    return map;
}

/// `symbolAt(x, row)` over a box.
template <class Symbol>
Grid gridOf(const PixelBox& box, Symbol symbolAt) {
    Grid grid(box.height());
    for (int row = box.minRow; row <= box.maxRow; ++row)
        for (int x = box.minX; x <= box.maxX; ++x)
            grid[row - box.minRow] += static_cast<char>(symbolAt(x, row));
    return grid;
}

inline void paintBox(PixelMap& map, const PixelBox& box, int value) {
    for (int row = box.minRow; row <= box.maxRow; ++row)
        std::ranges::fill(map.row(row).subspan(box.minX, box.width()), value);
}

/// The smallest box round the pixels that are not `paper`; an empty box if there are none.
inline PixelBox paintedBox(const Image& image, Rgba paper = withAlpha(kWhite)) {
    PixelBox box;
    for (int row = 0; row < image.height; ++row)
        for (int x = 0; x < image.width; ++x)
            if (const PixelBox pixel{x, x, row, row}; image.at(x, row) != paper)
                box = box.width() == 0 ? pixel : box.joinedWith(pixel);
    return box;
}

inline void PrintTo(const PixelBox& box, std::ostream* out) {
    *out << "x " << box.minX << ".." << box.maxX << ", rows " << box.minRow << ".." << box.maxRow;
}

} // namespace quendrow
