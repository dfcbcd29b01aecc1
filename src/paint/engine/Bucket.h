#pragma once

#include "paint/engine/Ink.h"
#include "paint/engine/PixelBox.h"

namespace quendrow {

/// Opaque paint on one region, in the smallest box that holds it.
struct Fill {
    PixelBox box;
    Image image;
};

/// Fills every pixel of the touched pixel's region, joined to it or not.
Fill fillRegion(const Ink& ink, Cell touched);

} // namespace quendrow
