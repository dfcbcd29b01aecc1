#pragma once

#include "paint/engine/Canvas.h"
#include "paint/engine/Regions.h"

#include <deque>

namespace quendrow {

/// What one or more strokes have put on the canvas.
struct Changes {
    bool paint = false;
    bool erasure = false;

    Changes operator|(Changes other) const { return {paint || other.paint, erasure || other.erasure}; }
};

/// A stroke whose paint is on its canvas, waiting to be cut out.
struct FinishedStroke {
    Canvas& canvas;
    PixelBox box;
    Filter filter;
    bool counts; ///< Towards `strokeCount`, as every stroke does but the eraser's.
    Changes changes;
    SketchLine line;
};

/// The latest twenty strokes, which can be taken back along with the areas that they closed. Older ones are
/// baked into their canvas. It also knows how the strokes stand to the last save.
class UndoList {
public:
    explicit UndoList(Regions& regions) : regions_(regions) {}

    void push(FinishedStroke stroke);
    /// False when there is nothing to take back.
    bool pop();
    /// Removes the strokes that are not baked, opens every area and starts counting afresh.
    void clear();

    /// Adds the strokes of one canvas to the picture that it is saving, oldest first.
    void replayInto(Canvas& canvas) const;

    int strokeCount() const { return strokeCount_; }
    int strokesAtSave() const { return strokesAtSave_; }
    /// What the strokes since the last save have left, baked or not.
    Changes unsaved() const;
    void markSaved();

private:
    struct Entry {
        FinishedStroke stroke; // Its changes are forgotten once they are saved.
        Sprite& sprite;
    };

    int undoTop() const { return static_cast<int>(entries_.size()); }
    void bakeOldest();
    /// Opens the areas that the latest stroke closed.
    void runEmptyBack() { regions_.removeLine(entries_.back().stroke.line); }

    Regions& regions_;
    std::deque<Entry> entries_;
    int oldestTag_ = 0;
    int strokeCount_ = 0;
    int strokesAtSave_ = 0;
    Changes bakedUnsaved_;
};

} // namespace quendrow
