#include "paint/engine/ToolDots.h"

namespace quendrow {
namespace {

using enum AlphaRule;
using Points = std::span<const Point>;

/// The selected colour, kept inside the stroke's region.
Ink plainInk(const ToolStroke& stroke, AlphaRule alpha) {
    return {stroke.regionMap, alpha, stroke.currentRGB, stroke.currentRegion};
}

/// Crosses every line, and gives each region its own colour.
Ink magicInk(const ToolStroke& stroke, AlphaRule alpha) {
    return {.regionMap = stroke.regionMap, .alpha = alpha, .magicIndex = stroke.magicIndex};
}

/// The white of the paper, kept inside the stroke's region even while magic is on.
Ink eraserInk(const ToolStroke& stroke) {
    return {stroke.regionMap, Opaque, kWhite, stroke.currentRegion};
}

Fill pour(Trail& trail, const Ink& ink, Point point) {
    Fill fill = fillRegion(ink, trail.geometry.cellAt(point).value());
    trail.dirtyBox = fill.box;
    return fill;
}

// The brush is soft, and quickly builds up to full colour where it passes again.
NewPaint drawDotBrush(const ToolStroke& stroke, Point point) {
    return drawDot(stroke.trail, stroke.tip, plainInk(stroke, BuildUpToFull), point);
}
NewPaint drawDotsBrush(const ToolStroke& stroke, Points points) {
    return drawDots(stroke.trail, stroke.tip, plainInk(stroke, BuildUpToFull), points, stroke.random);
}
NewPaint magicDotBrush(const ToolStroke& stroke, Point point) {
    return drawDot(stroke.trail, stroke.tip, magicInk(stroke, BuildUpToFull), point);
}
NewPaint magicDotsBrush(const ToolStroke& stroke, Points points) {
    return drawDots(stroke.trail, stroke.tip, magicInk(stroke, BuildUpToFull), points, stroke.random);
}

// The crayon keeps its grain: a pixel gets no darker than the darkest dot on it.
NewPaint drawDotCrayon(const ToolStroke& stroke, Point point) {
    return drawDot(stroke.trail, stroke.tip, plainInk(stroke, Strongest), point);
}
NewPaint drawDotsCrayon(const ToolStroke& stroke, Points points) {
    return drawDots(stroke.trail, stroke.tip, plainInk(stroke, Strongest), points, stroke.random);
}
NewPaint magicDotCrayon(const ToolStroke& stroke, Point point) {
    return drawDot(stroke.trail, stroke.tip, magicInk(stroke, Strongest), point);
}
NewPaint magicDotsCrayon(const ToolStroke& stroke, Points points) {
    return drawDots(stroke.trail, stroke.tip, magicInk(stroke, Strongest), points, stroke.random);
}

// The spray throws solid specks.
NewPaint drawDotSpray(const ToolStroke& stroke, Point point) {
    return drawDot(stroke.trail, stroke.tip, plainInk(stroke, Opaque), point);
}
NewPaint drawDotsSpray(const ToolStroke& stroke, Points points) {
    return drawDots(stroke.trail, stroke.tip, plainInk(stroke, Opaque), points, stroke.random);
}
NewPaint magicDotSpray(const ToolStroke& stroke, Point point) {
    return drawDot(stroke.trail, stroke.tip, magicInk(stroke, Opaque), point);
}
NewPaint magicDotsSpray(const ToolStroke& stroke, Points points) {
    return drawDots(stroke.trail, stroke.tip, magicInk(stroke, Opaque), points, stroke.random);
}

// The pencil builds up slowly. On a sketch line it has no region, and its trail takes note of its core.
NewPaint drawDotPencil(const ToolStroke& stroke, Point point) {
    return drawDot(stroke.trail, stroke.tip, plainInk(stroke, BuildUp), point);
}
NewPaint drawDotsPencil(const ToolStroke& stroke, Points points) {
    return drawDots(stroke.trail, stroke.tip, plainInk(stroke, BuildUp), points, stroke.random);
}
NewPaint magicDotPencil(const ToolStroke& stroke, Point point) {
    return drawDot(stroke.trail, stroke.tip, magicInk(stroke, BuildUp), point);
}
NewPaint magicDotsPencil(const ToolStroke& stroke, Points points) {
    return drawDots(stroke.trail, stroke.tip, magicInk(stroke, BuildUp), points, stroke.random);
}

// The eraser paints over the colour, and so leaves the lines above it alone.
NewPaint drawDotEraser(const ToolStroke& stroke, Point point) {
    return drawDot(stroke.trail, stroke.tip, eraserInk(stroke), point);
}
NewPaint drawDotsEraser(const ToolStroke& stroke, Points points) {
    return drawDots(stroke.trail, stroke.tip, eraserInk(stroke), points, stroke.random);
}

// The bucket has no tip. It fills the touched region at once, and no other even by magic.
NewPaint drawDotBucket(const ToolStroke& stroke, Point point) {
    return pour(stroke.trail, plainInk(stroke, Opaque), point);
}
NewPaint magicDotBucket(const ToolStroke& stroke, Point point) {
    return pour(stroke.trail, magicInk(stroke, Opaque), point);
}

struct Tool {
    PaintTool tool;
    ToolDots plain;
    ToolDots magic;
};

constexpr std::array<Tool, 5> kTools{{
    {PaintTool::Brush, {drawDotBrush, drawDotsBrush}, {magicDotBrush, magicDotsBrush}},
    {PaintTool::Crayon, {drawDotCrayon, drawDotsCrayon}, {magicDotCrayon, magicDotsCrayon}},
    {PaintTool::Spray, {drawDotSpray, drawDotsSpray}, {magicDotSpray, magicDotsSpray}},
    {PaintTool::Bucket, {drawDotBucket, nullptr}, {magicDotBucket, nullptr}},
    {PaintTool::Pencil, {drawDotPencil, drawDotsPencil}, {magicDotPencil, magicDotsPencil}},
}};

} // namespace

ToolDots toolDotsFor(PaintTool tool, bool eraserOn, bool magic) {
    if (eraserOn)
        return {drawDotEraser, drawDotsEraser};
    const Tool& row = *std::ranges::find(kTools, tool, &Tool::tool);
    return magic ? row.magic : row.plain;
}

} // namespace quendrow
