#pragma once

#include "app/GameStatus.h"
#include "paint/engine/PixelMap.h"
#include "platform/system/Files.h"

namespace quendrow {

/// How closely one tool lays its dots, and how fast they build up.
struct DotRules {
    float dotSpacing = 1; ///< A dot must be further than this from the last one, on either axis.
    int spacingRange = 0; ///< If not 0, a random number below it is added to the spacing of each dot.
    float dotGain = 0;
};

/// The square of pixels that a tool stamps along a stroke, and its rules for doing so.
struct Tip {
    /// Covers nothing.
    explicit Tip(int radius = 0, DotRules dotRules = {}) : dotRadius(radius), rules(dotRules) {}

    int dotSize() const { return 2 * dotRadius + 1; }

    int dotRadius;
    DotRules rules;
    PixelMap dotMask{dotSize(), dotSize()}; ///< 1 where the tip covers a pixel.
    PixelMap dotAlpha = dotMask;
    PixelMap pencilLineMask = dotMask; ///< 1 in the pencil's core, which holds paint in.
};

/// The tip of a tool at a size from 1. It covers nothing if the tool is the bucket, or if its picture is
/// missing or of the wrong size, which is logged.
Tip loadTip(const Path& assetFolder, PaintTool tool, int toolSize, PlatformType platformType);

/// A hard disc as wide as the brush.
Tip eraserTip(int toolSize);

} // namespace quendrow
