#pragma once

#include "paint/engine/PixelMap.h"

namespace quendrow {

/// Gives `newValue` to the pixels that hold `oldValue` and are joined to the seed through their sides; a
/// corner joins nothing. A seed outside the map is skipped.
void floodfill(PixelMap& map, int x, int row, int newValue, int oldValue);

} // namespace quendrow
