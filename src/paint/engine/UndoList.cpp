/*
 * Keeps recent strokes as separate sprites so that they can be removed again. push() cuts a stroke
 * out of its canvas and closes its line in the regions, and pop() reverses both. When the list is
 * full, the oldest sprite is baked into its canvas, which puts it beyond undo but leaves its line
 * and its count in place.
 */
#include "paint/engine/UndoList.h"

namespace quendrow {
namespace {

constexpr int kUndoDepth = 20;
constexpr int kFirstUndoTag = 610;

} // namespace

void UndoList::push(FinishedStroke stroke) {
    if (undoTop() == kUndoDepth)
        bakeOldest();
    // Tags go round in a ring of twenty. If baking moved oldestTag_ from 2 to 3, the 19 strokes
    // left give 610 + 22 % 20 = 612, the tag just given up.
    const int tag = kFirstUndoTag + (oldestTag_ + undoTop()) % kUndoDepth;
    Sprite& sprite = stroke.canvas.cutStroke(stroke.box, stroke.filter, tag);
    regions_.addLine(stroke.line);
    if (stroke.counts)
        ++strokeCount_;
    // Comes last, because the steps above still read the stroke that is moved away here.
    entries_.push_back({std::move(stroke), sprite});
}

void UndoList::bakeOldest() {
    const auto& [stroke, sprite] = entries_.front();
    stroke.canvas.bake(sprite);
    bakedUnsaved_ = bakedUnsaved_ | stroke.changes;
    entries_.pop_front();
    oldestTag_ = (oldestTag_ + 1) % kUndoDepth;
}

bool UndoList::pop() {
    if (entries_.empty())
        return false;
    const auto& [stroke, sprite] = entries_.back();
    sprite.remove();
    // Reads the last entry, so it must run before pop_back(), as must the count below.
    runEmptyBack();
    if (stroke.counts)
        --strokeCount_;
    entries_.pop_back();
    return true;
}

void UndoList::clear() {
    for (const Entry& entry : entries_)
        entry.sprite.remove();
    entries_.clear();
    regions_.setEmptyCanvas();
    strokeCount_ = 0;
    // Follows the reset of strokeCount_, so that the count at the last save becomes 0 too.
    markSaved();
}

void UndoList::replayInto(Canvas& canvas) const {
    for (const auto& [stroke, sprite] : entries_)
        if (&stroke.canvas == &canvas)
            canvas.addToSave(sprite);
}

Changes UndoList::unsaved() const {
    Changes changes = bakedUnsaved_;
    for (const Entry& entry : entries_)
        changes = changes | entry.stroke.changes;
    return changes;
}

void UndoList::markSaved() {
    strokesAtSave_ = strokeCount_;
    bakedUnsaved_ = {};
    for (Entry& entry : entries_)
        entry.stroke.changes = {};
}

} // namespace quendrow
