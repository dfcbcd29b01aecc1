/*
 * Turns one channel of an asset picture into a white stencil of fixed size that sprites can tint.
 */
#include "paint/controls/SwatchShape.h"

#include "platform/gfx/Png.h"

#include <algorithm>

namespace quendrow {
namespace {

// Only the overlap of picture and square is visited: a picture 64 wide in a square of 80 leaves
// columns 64 to 79 untouched.
SharedTexture shapeOf(const Path& file, int side, std::uint8_t Rgba::*channel) {
    const Image picture = loadPng(file).value_or(Image());
    Image shape(side, side);
    for (int row = 0; row < std::min(side, picture.height); ++row)
        for (int x = 0; x < std::min(side, picture.width); ++x)
            if (picture.at(x, row).*channel != 0)
                shape.at(x, row) = withAlpha(kWhite);
    return makeTexture(shape);
}

} // namespace

SharedTexture getPaintPattern(const Path& assetFolder) {
    return shapeOf(assetFolder / "colorin.png", 72, &Rgba::r);
}

SharedTexture getSizeButtonMask(const Path& assetFolder) {
    return shapeOf(assetFolder / "t80.png", 80, &Rgba::a);
}

} // namespace quendrow
