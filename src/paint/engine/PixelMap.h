/*
 * Stores a grid of ints in one vector, row after row. Work on the whole map can run over the flat
 * span from cells(), while at() and row() find their place through indexOf().
 */
#pragma once

#include <cstddef>
#include <span>
#include <vector>

namespace quendrow {

/// One number for each pixel, with rows counted from the top.
class PixelMap {
public:
    PixelMap(int width, int height, int fill = 0)
        : width_(width), height_(height), cells_(static_cast<std::size_t>(width) * height, fill) {}

    int width() const { return width_; }
    int height() const { return height_; }
    bool contains(int x, int row) const { return x >= 0 && x < width_ && row >= 0 && row < height_; }

    int& at(int x, int row) { return cells_[indexOf(x, row)]; }
    int at(int x, int row) const { return cells_[indexOf(x, row)]; }

    std::span<int> cells() { return cells_; }
    std::span<const int> cells() const { return cells_; }
    std::span<int> row(int row) { return cells().subspan(indexOf(0, row), width_); }
    std::span<const int> row(int row) const { return cells().subspan(indexOf(0, row), width_); }

    bool operator==(const PixelMap&) const = default;

private:
    // The row is widened before it is multiplied, so a large map cannot overflow an int. In a map
    // 10 wide, x 3 in row 2 is cell 23. Both must lie inside the map, which contains() tells.
    std::size_t indexOf(int x, int row) const { return static_cast<std::size_t>(row) * width_ + x; }

    int width_;
    int height_;
    std::vector<int> cells_;
};

} // namespace quendrow
