#pragma once

#include <cstdint>
#include <vector>

namespace quendrow::bake {

/// A colour with straight alpha.
struct Rgba {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 0;

    bool operator==(const Rgba&) const = default;
};

/// A picture in memory, top row first. It starts transparent.
struct Bitmap {
    Bitmap(int columns, int rows) : width(columns), height(rows), pixels(columns * rows) {}

    Rgba& at(int x, int y) { return pixels[y * width + x]; }
    const Rgba& at(int x, int y) const { return pixels[y * width + x]; }

    int width;
    int height;
    std::vector<Rgba> pixels;
};

} // namespace quendrow::bake
