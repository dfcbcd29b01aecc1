#pragma once

#include "scenes/gallery/GalleryBars.h"
#include "scenes/gallery/GalleryGrid.h"
#include "scenes/shell/PressHighlight.h"

namespace quendrow {

/// What a finger does on the list: it scrolls, darkens a thumbnail, taps one open, or holds one until delete
/// mode starts. In delete mode a tap ticks and unticks instead.
class GridTouch {
public:
    GridTouch(CommonS& scene, const GalleryRows& rows, GalleryGrid& grid, GalleryBars& bars);

    void press(Point finger);
    void move(Point finger);
    /// The picture to open, if this ends a tap on one outside delete mode.
    std::optional<int> release(Point finger);
    /// Ends a press or a drag with no tap.
    void letGo();

    bool isTicked(int index) const { return deleteMode() && selections_->contains(rows_[index].ID); }
    /// Leaves delete mode, with a click.
    void delBackCall();

private:
    bool deleteMode() const { return selections_.has_value(); }
    void endPress();
    void checkDel(int ID);
    void chkchkList();

    CommonS& scene_;
    const GalleryRows& rows_;
    GalleryGrid& grid_;
    GalleryBars& bars_;
    PressHighlight pressHighlight_;
    std::optional<int> pressedId_;            // Of the last press that hit a thumbnail.
    std::optional<std::set<int>> selections_; // The ticked registry rows; nothing outside delete mode.
};

} // namespace quendrow
