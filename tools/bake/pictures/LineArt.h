#pragma once

#include "pictures/Shapes.h"

namespace quendrow::bake {

/// How much of each pixel the drawing's lines cover, from 0 (paper) to kSolidInk.
using Ink = Grid<std::uint8_t>;
inline constexpr std::uint8_t kSolidInk = 255;

/// A drawing, divided into the regions that a child can colour.
struct LineArt {
    Ink ink;
    /// The middle of the solid lines, which alone stops paint. Paint runs in under the rest, so no
    /// white shows beside a line; a line too thin to have a core is only decoration.
    Mask core;
    Areas regions;
};

/// Finds the cores and regions, after inking in the pockets that are too small to colour.
LineArt traceLineArt(Ink ink);

} // namespace quendrow::bake
