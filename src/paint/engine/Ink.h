#pragma once

#include "paint/engine/PaintColors.h"
#include "paint/engine/PixelMap.h"

#include <optional>

namespace quendrow {

/// What is painted, and where it may go.
struct Ink {
    const PixelMap& regionMap;
    Rgb color = {};
    std::optional<int> region = {};     ///< If given, only pixels of this region take paint.
    std::optional<int> magicIndex = {}; ///< If given, each region has its magic colour in place of `color`.

    Rgb colorOf(int regionId) const { return magicIndex ? magicColorOf(regionId, *magicIndex) : color; }
};

} // namespace quendrow
