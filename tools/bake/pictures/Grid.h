#pragma once

#include <cstdint>
#include <vector>

namespace quendrow::bake {

struct Cell {
    int x = 0;
    int y = 0;
};

/// One value for each pixel of a picture, rows from the top.
template <typename T>
class Grid {
public:
    Grid(int width, int height, T value = {})
        : width_(width), height_(height), values_(width * height, value) {}

    int width() const { return width_; }
    int height() const { return height_; }
    bool contains(Cell cell) const {
        return cell.x >= 0 && cell.x < width_ && cell.y >= 0 && cell.y < height_;
    }

    T& operator[](Cell cell) { return values_[cell.y * width_ + cell.x]; }
    T operator[](Cell cell) const { return values_[cell.y * width_ + cell.x]; }
    T valueOr(Cell cell, T outside) const { return contains(cell) ? (*this)[cell] : outside; }

    /// Calls `visit` with every cell, in reading order.
    template <typename Visit>
    void forEachCell(Visit visit) const {
        for (int y = 0; y < height_; ++y) {
            for (int x = 0; x < width_; ++x) {
                visit(Cell{x, y});
            }
        }
    }

private:
    int width_;
    int height_;
    std::vector<T> values_;
};

/// A set of pixels: 1 inside, 0 outside.
using Mask = Grid<std::uint8_t>;

/// The cells of a `width` x `height` picture that pass `test`.
template <typename Test>
Mask maskWhere(int width, int height, Test test) {
    Mask mask(width, height);
    mask.forEachCell([&](Cell cell) { mask[cell] = test(cell); });
    return mask;
}

} // namespace quendrow::bake
