#pragma once

#include "paint/engine/Dots.h"

namespace quendrow {

/// Opaque paint on every pixel of the touched pixel's region, joined to it or not. The trail's box becomes
/// exactly the region's.
Stamp drawDotBucket(Trail& trail, const Ink& ink, Cell touched);

} // namespace quendrow
