#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace quendrow {

struct Rgb {
    std::uint8_t r = 0, g = 0, b = 0;

    bool operator==(const Rgb&) const = default;
};

struct Rgba {
    std::uint8_t r = 0, g = 0, b = 0, a = 0;

    bool operator==(const Rgba&) const = default;
};

constexpr Rgb kWhite{255, 255, 255};
constexpr Rgb kBlack{0, 0, 0};
constexpr Rgba kTransparent{};

constexpr Rgba withAlpha(Rgb color, std::uint8_t alpha = 255) {
    return {color.r, color.g, color.b, alpha};
}

/// Pixels in memory, with rows counted from the top.
struct Image {
    Image() = default;
    Image(int columns, int rows, Rgba fill = kTransparent)
        : width(columns), height(rows), pixels(static_cast<std::size_t>(columns) * rows, fill) {}

    Rgba& at(int x, int row) { return pixels[static_cast<std::size_t>(row) * width + x]; }
    const Rgba& at(int x, int row) const { return pixels[static_cast<std::size_t>(row) * width + x]; }

    bool operator==(const Image&) const = default;

    int width = 0;
    int height = 0;
    std::vector<Rgba> pixels;
};

/// Between straight alpha, which files hold, and premultiplied alpha, which textures hold. Every
/// premultiplied pixel survives the trip to a file and back, so saving and reopening changes nothing.
Image premultiplied(Image straight);
Image unpremultiplied(Image premultiplied);

} // namespace quendrow
