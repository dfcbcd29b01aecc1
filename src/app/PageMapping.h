#pragma once

// How a colouring picture's lines and seeds land on a canvas. The bake places its seeds by these same rules,
// so they are all in this header and need no library.

#include "app/PictureFormat.h"

#include <glm/common.hpp>

namespace quendrow {

/// Where a point of the canvas lies in the rows of the line art that the canvas shows.
inline Point canvasToArt(const PictureFormat& format, Point onCanvas) {
    return onCanvas *
           (Point(kLineArtWidth, format.artHeight) / Point(format.canvasWidth, format.canvasHeight));
}

/// The first and the last of the four line-art pixels round such a point, with rows of the whole picture.
inline std::pair<glm::ivec2, glm::ivec2> pixelsAround(const PictureFormat& format, Point inArt) {
    const glm::ivec2 first(inArt);
    const glm::ivec2 last = glm::min(first + 1, glm::ivec2(kLineArtWidth, format.artHeight) - 1);
    const glm::ivec2 crop(0, format.artTop);
    return {first + crop, last + crop};
}

/// Whether a pixel of the canvas is line, given `isLine(x, row)` for the line art. It is resampled
/// bilinearly, with a threshold that favours the line so that no line breaks.
bool isLineOnCanvas(const PictureFormat& format, int x, int row, const auto& isLine) {
    const Point inArt = canvasToArt(format, {x, row});
    const auto [first, last] = pixelsAround(format, inArt);
    const int a = isLine(first.x, first.y) ? 0 : 255;
    const int b = isLine(last.x, first.y) ? 0 : 255;
    const int c = isLine(first.x, last.y) ? 0 : 255;
    const int d = isLine(last.x, last.y) ? 0 : 255;
    if (a == b && a == c && a == d)
        return a == 0;
    const Point f = glm::fract(inArt);
    const float value =
        a * (1 - f.x) * (1 - f.y) + b * f.x * (1 - f.y) + c * f.y * (1 - f.x) + d * (f.x * f.y);
    return static_cast<int>(value) <= 199;
}

/// Seeds are written for the whole line art scaled to this size, with y counted from the top.
constexpr int kSeedSpaceWidth = 750;
constexpr int kSeedSpaceHeight = 960;

/// The column and row of a seed before truncating. It may be off the canvas.
inline Point seedToCanvas(Point seed, PlatformType type) {
    // Each step is worked out in double precision and kept as a float.
    const Point onPad9(seed.x * 1.024, seed.y * 1.02395833333 - 90);
    return PerDevice<Point>{.phone = {onPad9.x * 0.8333, onPad9.y * 0.8333},
                            .phoneHD = seed,
                            .pad = {seed.x, seed.y - 22},
                            .pad9 = onPad9}[type];
}

} // namespace quendrow
