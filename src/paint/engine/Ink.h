#pragma once

#include "paint/engine/PaintColors.h"
#include "paint/engine/PixelMap.h"

#include <optional>

namespace quendrow {

/// What a dot does to the alpha that its stroke has already left on a pixel.
enum class AlphaRule {
    BuildUp,       ///< Multiplies it by the gain.
    BuildUpToFull, ///< The same, and a pixel that has overflowed is left alone for the rest of the tick.
    Strongest,     ///< Raises it to the tip's alpha.
    Opaque,        ///< Covers the pixel, whatever was there.
};

/// What is painted, how it covers, and where it may go.
struct Ink {
    const PixelMap& regionMap;
    AlphaRule alpha;
    Rgb color = {};
    std::optional<int> region = {};     ///< If given, only pixels of this region take paint.
    std::optional<int> magicIndex = {}; ///< If given, each region has its magic colour in place of `color`.

    Rgb colorOf(int regionId) const { return magicIndex ? magicColorOf(regionId, *magicIndex) : color; }
};

} // namespace quendrow
