/*
 * Keeps nodes for just the pictures near the screen while the whole list scrolls. layOut turns the
 * rows into places, and showCellsNearScreen compares these with the scroll position, drops the
 * cells that have left and makes those that have come, so it must follow every scroll or change of
 * layout. Cells and places go by row index, which shifts when a picture is deleted, while the
 * hidden picture and the ticks go by ID and survive that. dress puts both states on a cell, new or
 * old.
 */
#include "scenes/gallery/GalleryGrid.h"

#include "app/PictureFormat.h"
#include "app/SavedPictureFiles.h"
#include "scenes/gallery/GalleryLayout.h"
#include "scenes/shell/ThumbnailGrid.h"

#include <algorithm>

namespace quendrow {
namespace {

constexpr Rank kListLayer{100, 100};
constexpr Rank kScrollBar{400, 401};
constexpr Rank kDayLabel{.z = 101};
constexpr Rank kFrame{.z = 101};
constexpr Rank kThumbnail{.z = 102};
constexpr Rank kTick{.z = 103};

constexpr float kTickInset = 42;

} // namespace

// Today's date is read once, so the day labels stay relative to the day the gallery was opened.
// The rows are kept by reference and must outlive the grid.
GalleryGrid::GalleryGrid(CommonS& scene, const GalleryRows& rows)
    : scene_(scene), rows_(rows), todayDate_(scene.app.services().clock.now().date),
      paper_(makeTexture(Image(1, 1, withAlpha(kWhite)))),
      listLayer_(scene.add<Layer>(kListLayer, scene.size)), scroll_(scene, kListFeel) {
    scroll_.attach(listLayer_);
}

void GalleryGrid::setGallery(std::optional<int> middleId) {
    layOut();
    // An ID that is not in the rows leaves the scroll position alone.
    if (const auto index = middleId ? rows_.indexOf(*middleId) : std::nullopt)
        scrollToMiddle(*index);
    showCellsNearScreen();
}

void GalleryGrid::resetGallery() {
    // After a deletion an index may name another picture, so no old cell can be kept.
    for (auto& [index, cell] : std::exchange(cells_, {}))
        cell.nodes.clear();
    layOut();
    scroll_.jumpTo(scroll_.scrollPos());
    showCellsNearScreen();
}

void GalleryGrid::layOut() {
    GridPlan plan = planGrid(rows_.dateGroups(), scene_.status);
    places_ = std::move(plan.places);
    scroll_.setRange(plan.range, kScrollBar, 0);
}

void GalleryGrid::touchAnimated() {
    scroll_.touchAnimated();
    showCellsNearScreen();
}

void GalleryGrid::scrollToMiddle(int index) {
    scroll_.stop();
    // On a screen 1000 high, a centre at y -300 asks for position 800, since -300 + 800 is 500.
    scroll_.jumpTo(scene_.size.height / 2 - placeInList(index).y);
    showCellsNearScreen();
}

void GalleryGrid::showCellsNearScreen() {
    // Gives the index of the first place that is not above a screen height. The binary search
    // relies on places_ running from the top down.
    const auto firstBelow = [this](float screenY) {
        const auto isAbove = [&](const GridPlace& place) {
            return place.centre.y + scroll_.scrollPos() > screenY;
        };
        return static_cast<int>(std::ranges::partition_point(places_, isAbove) - places_.begin());
    };
    // Nothing of a cell, not even its day label, lies further from its centre than this.
    const float reach = -kGalleryLayouts[scene_.status.platformType].rowStep;
    // Take a reach of 230, a height of 1000, scroll position 0 and single places at 1300, 1070,
    // 840 and so on. The first index is 1, as 1070 is not above 1230, and the end is 7, as -310 is
    // not above -230.
    const int first = firstBelow(scene_.size.height + reach);
    const int end = firstBelow(-reach);

    for (auto entry = cells_.begin(); entry != cells_.end();) {
        if (entry->first >= first && entry->first < end) {
            ++entry;
        } else {
            entry->second.nodes.clear();
            entry = cells_.erase(entry);
        }
    }
    for (int index = first; index < end; ++index)
        if (!cells_.contains(index))
            cells_.emplace(index, makeCell(index));
}

GalleryGrid::Cell GalleryGrid::makeCell(int index) {
    const GalleryLayout& layout = kGalleryLayouts[scene_.status.platformType];
    const ThumbnailGrid& grid = kThumbnailGrids[scene_.status.platformType];
    const auto& [centre, dayLabel] = places_[index];
    const FData& record = rows_[index];

    Cell cell{NodeGroup(listLayer_)};
    if (dayLabel) {
        auto& label = cell.nodes.add<Label>(kDayLabel, dayLabelText(record.idate, todayDate_),
                                            scene_.textStyle(layout.dateFontSize, kBlack), *dayLabel);
        label.anchor = {0, 0.5f};
    }
    cell.nodes.add<Sprite>(kFrame, scene_.picture(grid.framePicture), centre);
    // The frame has the picture list's pencil in it, which must not show where a thumbnail is away or broken.
    cell.nodes.add<Sprite>(kFrame, paper_, centre).scale =
        kPictureFormats[scene_.status.platformType].thumbnailSize();

    const SavedPictureFiles files(scene_.app.services().folders.writable, record.ifnumber);
    cell.thumbnail = &cell.nodes.add<Sprite>(kThumbnail, loadTexture(files.thumbnail), centre);
    // A blank one must still take a finger, or the picture could be neither opened nor deleted.
    if (!cell.thumbnail->texture())
        cell.thumbnail->size = grid.highlight;

    // On a phone the tick sits 96 - 42 = 54 to the right of the thumbnail's centre and 100 - 42 =
    // 58 above it.
    cell.tick = &cell.nodes.add<Sprite>(kTick, Picture(), centre + layout.tickBox * 0.5f - kTickInset);
    dress(index, cell);
    return cell;
}

std::optional<int> GalleryGrid::pictureAt(Point onScreen) const {
    const Point point = listLayer_.toLocal(onScreen);
    // Searching the live cells is enough, because a picture without one is off the screen.
    for (const auto& [index, cell] : cells_)
        if (cell.thumbnail->boundingBox().contains(point))
            return index;
    return std::nullopt;
}

void GalleryGrid::hideThumbnail(std::optional<int> index) {
    hiddenId_ = index ? std::optional(rows_[*index].ID) : std::nullopt;
    dressAll();
}

void GalleryGrid::showTicks(std::optional<std::set<int>> tickedIds) {
    tickedIds_ = std::move(tickedIds);
    dressAll();
}

void GalleryGrid::dress(int index, Cell& cell) const {
    const int ID = rows_[index].ID;
    // An empty hiddenId_ differs from any ID, so then the thumbnail shows.
    cell.thumbnail->visible = ID != hiddenId_;
    // An empty set still shows the ticks, all of them unset; only an absent set hides them.
    cell.tick->visible = tickedIds_.has_value();
    if (tickedIds_)
        cell.tick->setPicture(scene_.picture(tickedIds_->contains(ID) ? "checkyes.png" : "checkno.png"));
}

void GalleryGrid::dressAll() {
    for (auto& [index, cell] : cells_)
        dress(index, cell);
}

} // namespace quendrow
