#pragma once

#include <algorithm>

namespace quendrow {

/// A pixel's place, with rows counted from the top.
struct Cell {
    int x = 0;
    int row = 0;

    bool operator==(const Cell&) const = default;
};

/// A block of pixels. Its last column and its last row belong to it.
struct PixelBox {
    int minX = 0;
    int maxX = -1;
    int minRow = 0;
    int maxRow = -1;

    static PixelBox at(Cell corner, int width, int height) {
        return {corner.x, corner.x + width - 1, corner.row, corner.row + height - 1};
    }
    static PixelBox around(Cell center, int reach) { return at(center, 1, 1).grownBy(reach); }

    int width() const { return std::max(maxX - minX + 1, 0); }
    int height() const { return std::max(maxRow - minRow + 1, 0); }

    PixelBox grownBy(int margin) const {
        return {minX - margin, maxX + margin, minRow - margin, maxRow + margin};
    }
    /// Counted from another origin.
    PixelBox relativeTo(Cell origin) const {
        return {minX - origin.x, maxX - origin.x, minRow - origin.row, maxRow - origin.row};
    }
    PixelBox clippedTo(const PixelBox& other) const {
        return {std::max(minX, other.minX), std::min(maxX, other.maxX), std::max(minRow, other.minRow),
                std::min(maxRow, other.maxRow)};
    }
    /// Neither box may be empty.
    PixelBox joinedWith(const PixelBox& other) const {
        return {std::min(minX, other.minX), std::max(maxX, other.maxX), std::min(minRow, other.minRow),
                std::max(maxRow, other.maxRow)};
    }

    bool operator==(const PixelBox&) const = default;
};

} // namespace quendrow
