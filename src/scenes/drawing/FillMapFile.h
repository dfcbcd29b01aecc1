#pragma once

#include "paint/engine/PixelMap.h"
#include "platform/system/Files.h"

namespace quendrow {

/// A drawing's fill map as it is saved: runs of open (1) and closed (2) pixels, row after row from the top.
/// Each run is two little-endian 32-bit integers, value then count, and the pair (100, 0) ends the file.
Bytes encodeFillMap(const PixelMap& fillMap);

/// Reads as far as the data makes sense and the map reaches, and leaves the rest open.
PixelMap decodeFillMap(ByteView data, int width, int height);

} // namespace quendrow
