#pragma once

// How a colouring picture's lines and seeds land on a canvas. The bake places its seeds by these same rules,
// so they are all in this header and need no library.

#include "app/PictureFormat.h"

#include <glm/common.hpp>

#include <vector>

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

/// Calls `markLine(x, row)` for each line pixel of the canvas, given `isLine(x, row)` for the line art. That
/// is resampled bilinearly, with a threshold that favours the line so that no line breaks.
void resampleLines(const PictureFormat& format, const auto& isLine, const auto& markLine) {
    std::vector<std::pair<int, int>> columns(format.canvasWidth);
    for (int x = 0; x < format.canvasWidth; ++x) {
        const auto [first, last] = pixelsAround(format, canvasToArt(format, {x, 0}));
        columns[x] = {first.x, last.x};
    }
    for (int row = 0; row < format.canvasHeight; ++row) {
        const auto [upper, lower] = pixelsAround(format, canvasToArt(format, {0, row}));
        for (int x = 0; x < format.canvasWidth; ++x) {
            const auto [left, right] = columns[x];
            const bool a = isLine(left, upper.y), b = isLine(right, upper.y);
            const bool c = isLine(left, lower.y), d = isLine(right, lower.y);
            if (!a && !b && !c && !d)
                continue;
            const auto light = [](bool line) { return line ? 0.0f : 255.0f; };
            const Point f = glm::fract(canvasToArt(format, {x, row}));
            const float value = light(a) * (1 - f.x) * (1 - f.y) + light(b) * f.x * (1 - f.y) +
                                light(c) * f.y * (1 - f.x) + light(d) * (f.x * f.y);
            if (static_cast<int>(value) <= 199)
                markLine(x, row);
        }
    }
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
