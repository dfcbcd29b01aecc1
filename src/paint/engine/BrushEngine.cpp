/*
 * Carries a stroke from touch-down to the undo list. beginStroke() fixes its plane and region and
 * lays the first dot; a timer then turns the collected points into more paint. endStroke() only
 * schedules the commit, so the stroke stays in `stroke_` until finishStroke() records it and
 * clears the slot. While that slot is filled no other stroke can begin. Changes of tool or eraser
 * act on the same stroke, unless they would move it to the other plane.
 */
#include "paint/engine/BrushEngine.h"

namespace quendrow {
namespace {

constexpr Rank kCanvasLayer{600, 600};

constexpr std::string_view kTickTimer = "drawsch";
constexpr std::string_view kCommitTimer = "makeBackAndRenderClear";
constexpr double kTickSeconds = 0.02;
constexpr double kCommitDelay = 0.02;
constexpr double kBucketCommitDelay = 0.2;

/// The thinnest pencil's core is five pixels wide. On a fast, tight turn the curve's own points lie further
/// apart than that, and paint would leak between their dots.
constexpr float kLongestSketchGap = 3;

} // namespace

BrushEngine::BrushEngine(Node& scene, AppLifecycle& app, bool sketchMode, Listener listener)
    : status_(app.status()), services_(app.services()), sketchMode_(sketchMode),
      listener_(std::move(listener)), geometry_(status_),
      canvasLayer_(scene.add<Layer>(kCanvasLayer, app.director().designSize())),
      regions_(geometry_.canvasWidth, geometry_.canvasHeight, sketchMode),
      colors_(status_, services_.random) {
    // The canvases must exist before setDotMat(), which may set the filter of the colour canvas.
    setCanvas(app.director().renderer());
    setDotMat();
}

// canvasOf() uses the plane's number as an index, so the order of these two must match the enum.
// Without sketch mode there is no second canvas, and planeFor() never asks for it.
void BrushEngine::setCanvas(Renderer& renderer) {
    canvases_.emplace_back(canvasLayer_, renderer, geometry_, CanvasPlane::Color);
    if (sketchMode_)
        canvases_.emplace_back(canvasLayer_, renderer, geometry_, CanvasPlane::Sketch);
}

void BrushEngine::setEraserOn(bool on) {
    // Done before the flag changes, because a commit reads `eraserOn_` to decide the filter and
    // whether the stroke counts.
    finishStrokeUnlessOn(planeFor(status_.drawTool, on));
    eraserOn_ = on;
    rebuildTip();
    setCanvasBlending();
}

void BrushEngine::chooseTool(PaintTool tool) {
    finishStrokeUnlessOn(planeFor(tool, false));
    if (std::exchange(eraserOn_, false))
        setCanvasBlending();
    status_.drawTool = tool;
    setDotMat();
}

void BrushEngine::rebuildTip() {
    if (eraserOn_)
        setEraserTexture();
    else
        setDotMat();
}

void BrushEngine::setDotMat() {
    tip_ = loadTip(services_.folders.assets, status_.drawTool, status_.toolSize, status_.platformType);
    if (!usesBucket())
        setCanvasBlending();
}

// Only the sketch-mode pencil draws on the sketch plane. The eraser works on the colour plane even
// while the pencil is selected.
CanvasPlane BrushEngine::planeFor(PaintTool tool, bool erasing) const {
    return sketchMode_ && tool == PaintTool::Pencil && !erasing ? CanvasPlane::Sketch : CanvasPlane::Color;
}

bool BrushEngine::usesCrispTool() const {
    return !eraserOn_ && (status_.drawTool == PaintTool::Brush || status_.drawTool == PaintTool::Crayon);
}

void BrushEngine::setCanvasBlending() {
    canvasOf(CanvasPlane::Color)
        .setFilter(usesCrispTool() || usesBucket() ? Filter::Nearest : Filter::Linear);
}

void BrushEngine::finishStrokeUnlessOn(CanvasPlane plane) {
    if (stroke_ && stroke_->plane != plane)
        finishStroke();
}

void BrushEngine::beginStroke(Point q) {
    const std::optional<Cell> cell = geometry_.cellAt(q);
    // A stroke waiting for its commit still blocks a new one, so a touch in the 0.02 seconds after
    // lifting, or 0.2 for the bucket, is ignored.
    if (stroke_ || !cell)
        return;
    const CanvasPlane plane = planeFor(status_.drawTool, eraserOn_);
    const bool sketching = plane == CanvasPlane::Sketch;
    // An empty region means two things: a sketch line needs none, while for any other tool the
    // stroke may not start here.
    const std::optional<int> region = sketching ? std::nullopt : regions_.enterAt(*cell);
    if (!sketching && !region)
        return;

    // Undoing does not reset this; only resetCanvas() does.
    picModified_ = true;
    Stroke& stroke = stroke_.emplace(Stroke{plane, region, StrokePath(q), Trail(geometry_)});
    // Collects the pencil's marks, from which the commit derives the line for the undo list.
    if (sketching)
        stroke.trail.sketchStrokeMap.emplace(geometry_.canvasWidth, geometry_.canvasHeight);
    const ToolDots tool = toolDots();
    lay(stroke, tool.firstDot(forTool(stroke), q));
    if (tool.tickDots)
        canvasLayer_.schedule(kTickTimer, kTickSeconds, [this] { drawsch(); });
}

void BrushEngine::addStrokePoint(Point q) {
    if (stroke_)
        stroke_->path.add(q);
}

void BrushEngine::drawsch() {
    if (!stroke_)
        return;
    std::vector<Point> points = stroke_->path.calcSmoothPoints();
    // Two points 9 apart, for instance, need at least two more between them to keep each gap
    // within 3.
    if (stroke_->plane == CanvasPlane::Sketch)
        points = bridgeGaps(points, kLongestSketchGap);
    // Looked up anew on each tick, so a tool or eraser changed in mid-stroke takes effect with the
    // next dots.
    if (const ToolDots tool = toolDots(); tool.tickDots)
        lay(*stroke_, tool.tickDots(forTool(*stroke_), points));
}

ToolDots BrushEngine::toolDots() const {
    return toolDotsFor(status_.drawTool, eraserOn_, status_.magicEnable && !sketchMode_);
}

ToolStroke BrushEngine::forTool(Stroke& stroke) const {
    return {.trail = stroke.trail,
            .tip = tip_,
            .regionMap = regions_.regionMap(),
            .currentRegion = stroke.currentRegion,
            .currentRGB = currentRGB(),
            .magicIndex = colors_.magicIndex(),
            .random = services_.random};
}

// Without new paint neither flag is set, so a stroke that laid nothing does not count as a change.
// A stroke during which the eraser was switched can set both.
void BrushEngine::lay(Stroke& stroke, const NewPaint& paint) {
    if (!paint)
        return;
    Canvas& canvas = canvasOf(stroke.plane);
    if (const Fill* fill = std::get_if<Fill>(&*paint))
        canvas.pour(*fill);
    else
        canvas.stamp(std::get<Stamp>(*paint));
    canvas.showStroke(stroke.trail.dirtyBox);
    (eraserOn_ ? stroke.changes.erasure : stroke.changes.paint) = true;
}

void BrushEngine::endStroke() {
    // Points not yet turned into paint by a tick are not drawn after this.
    canvasLayer_.unschedule(kTickTimer);
    if (stroke_)
        canvasLayer_.scheduleOnce(kCommitTimer, usesBucket() ? kBucketCommitDelay : kCommitDelay,
                                  [this] { finishStroke(); });
}

void BrushEngine::finishStroke() {
    if (stroke_)
        makeBackAndRenderClear(*stroke_);
}

void BrushEngine::makeBackAndRenderClear(const Stroke& stroke) {
    const Trail& trail = stroke.trail;
    // `stroke` refers to the contents of `stroke_`, so everything needed from it is recorded
    // before dropStroke() destroys it. The listener comes last and finds no stroke active.
    undoList_.push({.canvas = canvasOf(stroke.plane),
                    .box = trail.dirtyBox,
                    .filter = usesCrispTool() ? Filter::Nearest : Filter::Linear,
                    .counts = !eraserOn_,
                    .changes = stroke.changes,
                    .line = trail.sketchStrokeMap ? sketchLineOf(*trail.sketchStrokeMap, trail.dirtyBox)
                                                  : SketchLine()});
    dropStroke();
    if (listener_.onCommit)
        listener_.onCommit(eraserOn_);
}

void BrushEngine::dropStroke() {
    canvasLayer_.unschedule(kTickTimer);
    canvasLayer_.unschedule(kCommitTimer);
    stroke_.reset();
}

// A stroke not yet committed is not in the list and is left alone. The listener hears only of an
// undo that took place.
void BrushEngine::runBack() {
    if (undoList_.pop() && listener_.onUndo)
        listener_.onUndo();
}

void BrushEngine::resetCanvas() {
    // The stroke is discarded, not committed, so it reaches neither the undo list nor the commit
    // listener.
    dropStroke();
    undoList_.clear();
    for (Canvas& canvas : canvases_)
        canvas.clear();
    picModified_ = false;
}

// Counts the stroke in progress too, so paint is reported as unsaved even before its commit.
Changes BrushEngine::unsaved() const {
    return undoList_.unsaved() | (stroke_ ? stroke_->changes : Changes());
}

const RenderTarget& BrushEngine::finishSave(CanvasPlane plane) {
    Canvas& canvas = canvasOf(plane);
    // The replay goes on top of what beginSave() composed for this plane, so the two steps cannot
    // be swapped.
    undoList_.replayInto(canvas);
    return canvas.saveTarget();
}

} // namespace quendrow
