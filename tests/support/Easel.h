#pragma once

#include "paint/engine/BrushEngine.h"
#include "support/TestApp.h"

namespace quendrow {

/// The app showing nothing but a brush engine's canvas. Places are pixels of the canvas, with rows from the
/// top, and are touched at their centres as a mouse does.
class Easel : public TestApp {
public:
    explicit Easel(bool sketchMode, PlatformType type = PlatformType::Pad9, Path assets = assetFolder());

    BrushEngine& engine() { return *engine_; }
    /// What the listener was told: "paint" or "erase" for a commit, and "undo".
    std::vector<std::string> events;

    void choose(PaintTool tool, int toolSize = 1);
    /// Selects a slot that holds this entry of `colorTable`.
    void chooseColor(int index);

    Point pointAt(Cell cell);
    /// Puts a finger down on the first pixel and takes it to the others, one a tick, without lifting it.
    void start(const std::vector<Cell>& path);
    void extend(const std::vector<Cell>& path);
    /// A whole stroke, up to its commit.
    void stroke(const std::vector<Cell>& path);

    /// The canvas as it is on screen.
    Image shown();
    /// One plane as it would be saved.
    Image saved(CanvasPlane plane = CanvasPlane::Color);

private:
    BrushEngine* engine_;
};

} // namespace quendrow
