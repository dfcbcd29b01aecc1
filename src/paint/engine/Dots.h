#pragma once

#include "paint/engine/CanvasGeometry.h"
#include "paint/engine/Ink.h"
#include "paint/engine/Tip.h"
#include "platform/gfx/RenderTarget.h"

namespace quendrow {

/// New paint, ready to be laid on the stroke's render target with one draw.
struct Stamp {
    Image image;
    Placement placement;
};

/// What the dots of a stroke have left behind so far.
struct Trail {
    explicit Trail(const CanvasGeometry& canvas)
        : geometry(canvas), strokeAlphaMap(canvas.canvasWidth, canvas.canvasHeight) {}

    CanvasGeometry geometry;
    PixelMap strokeAlphaMap;
    /// Only for a sketch line: 1 wherever the pencil's core has passed.
    std::optional<PixelMap> sketchStrokeMap;
    Point lastDot{0, 0}; ///< As x and row.
    PixelBox dirtyBox;   ///< Holds all of the stroke's paint, and lies inside the canvas.
};

/// The dot under a touch-down, which starts the trail. Nothing if no pixel takes paint.
std::optional<Stamp> drawDot(Trail& trail, const Tip& tip, const Ink& ink, Point point);

/// The dots of one tick in one stamp, spaced by the tip's rules. The points may lie off the canvas.
std::optional<Stamp> drawDots(Trail& trail, const Tip& tip, const Ink& ink, std::span<const Point> points,
                              Random& random);

} // namespace quendrow
