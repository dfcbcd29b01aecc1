#pragma once

#include "paint/engine/Bucket.h"
#include "paint/engine/Dots.h"

#include <variant>

namespace quendrow {

/// A stroke as its tool sees it. Tip and colour are those of the moment, for they may change under a finger.
struct ToolStroke {
    Trail& trail;
    const Tip& tip;
    const PixelMap& regionMap;
    std::optional<int> currentRegion; ///< None for a sketch line, which goes anywhere.
    Rgb currentRGB;
    int magicIndex;
    Random& random;
};

/// What a tool has to add to the canvas. Nothing if no pixel takes paint.
using NewPaint = std::optional<std::variant<Stamp, Fill>>;

/// How one tool paints at the touch-down, which must be on the canvas, and at every tick after it.
struct ToolDots {
    NewPaint (*firstDot)(const ToolStroke&, Point);
    NewPaint (*tickDots)(const ToolStroke&, std::span<const Point>); ///< Null for the bucket.
};

/// The eraser goes before the tool and before magic.
ToolDots toolDotsFor(PaintTool tool, bool eraserOn, bool magic);

} // namespace quendrow
