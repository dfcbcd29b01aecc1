/*
 * Converts pixels between straight and premultiplied alpha, rounding to the nearest value both
 * ways.
 */
#include "platform/gfx/Image.h"

#include <algorithm>

namespace quendrow {
namespace {

/// Fully opaque pixels, which are most, are the same in both forms.
template <class Convert>
Image convertTranslucent(Image image, Convert convert) {
    for (Rgba& pixel : image.pixels) {
        // Clears any hidden colour, and keeps a zero alpha away from the division in
        // unpremultiplied().
        if (pixel.a == 0)
            pixel = kTransparent;
        else if (pixel.a != 255)
            for (std::uint8_t* channel : {&pixel.r, &pixel.g, &pixel.b})
                *channel = static_cast<std::uint8_t>(convert(*channel, pixel.a));
    }
    return image;
}

} // namespace

Image premultiplied(Image straight) {
    // Adding 127 rounds to nearest: 101 at alpha 128 becomes 51.
    return convertTranslucent(std::move(straight),
                              [](int value, int alpha) { return (value * alpha + 127) / 255; });
}

Image unpremultiplied(Image premultiplied) {
    return convertTranslucent(std::move(premultiplied), [](int value, int alpha) {
        // 51 at alpha 128 goes back to 102, which premultiplies to 51 again. The limit is for a
        // channel above its alpha, such as 130 at 128, which would give 259.
        return std::min((value * 255 + alpha / 2) / alpha, 255);
    });
}

} // namespace quendrow
