#pragma once

#include "platform/stage/NodeGroup.h"
#include "scenes/gallery/GridPlan.h"
#include "scenes/shell/KineticScroll.h"

#include <set>

namespace quendrow {

/// The scrolling list of day labels, frames, thumbnails and ticks. Only the pictures near the screen have
/// nodes and a loaded thumbnail, so a large gallery costs no more to open or to scroll than a small one.
class GalleryGrid {
public:
    GalleryGrid(CommonS& scene, const GalleryRows& rows);

    /// Lays the pictures out. With `middleId` the list starts scrolled to that registry row.
    void setGallery(std::optional<int> middleId);
    /// Lays them out again after a deletion, and pulls the list back into its shorter range.
    void resetGallery();
    /// One frame of scrolling.
    void touchAnimated();
    /// Ends all motion, with the picture as near the middle of the screen as the range allows.
    void scrollToMiddle(int index);

    Layer& listLayer() { return listLayer_; }
    KineticScroll& scroll() { return scroll_; }

    std::optional<int> pictureAt(Point onScreen) const;
    Point placeInList(int index) const { return places_[index].centre; }
    Point placeOnScreen(int index) const { return placeInList(index) + listLayer_.position; }

    /// Leaves one frame empty, or none, while its picture is away in the viewer.
    void hideThumbnail(std::optional<int> index);
    /// Gives every thumbnail a tick, set for these registry rows. With nothing, takes the ticks away.
    void showTicks(std::optional<std::set<int>> tickedIds);

private:
    struct Cell {
        NodeGroup nodes;
        Sprite* thumbnail = nullptr;
        Sprite* tick = nullptr;
    };

    void layOut();
    void showCellsNearScreen();
    Cell makeCell(int index);
    void dress(int index, Cell& cell) const;
    void dressAll();

    CommonS& scene_;
    const GalleryRows& rows_;
    int todayDate_;
    SharedTexture paper_;
    Layer& listLayer_;
    KineticScroll scroll_;
    std::vector<GridPlace> places_;
    std::map<int, Cell> cells_; // By picture.
    std::optional<int> hiddenId_;
    std::optional<std::set<int>> tickedIds_;
};

} // namespace quendrow
