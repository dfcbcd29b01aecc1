#pragma once

#include "platform/gfx/Texture.h"
#include "platform/system/Files.h"

namespace quendrow {

/// The shapes that colours are shown in. Each is opaque white inside and clear outside, so that a sprite's
/// tint gives it its colour. A picture of the wrong size is cropped, and a missing one gives no shape.

/// For the chart and the colour row: 72 x 72, wherever "colorin.png" has any red.
SharedTexture getPaintPattern(const Path& assetFolder);

/// For the size toggle: 80 x 80, wherever "t80.png" is not clear.
SharedTexture getSizeButtonMask(const Path& assetFolder);

} // namespace quendrow
