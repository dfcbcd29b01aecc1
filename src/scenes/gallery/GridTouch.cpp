/*
 * Sorts a finger's press, move and release into a scroll, a tap or a long press, with the grid's
 * scroll state deciding first. Delete mode is simply the presence of selections_: the long press
 * timer creates the set, taps change it, and delBackCall() drops it. Each such change is followed
 * by chkchkList(), which brings ticks and menu in line.
 */
#include "scenes/gallery/GridTouch.h"

namespace quendrow {
namespace {

constexpr double kHighlightDelay = 0.06;
constexpr double kLongPressSeconds = 0.8;
constexpr std::string_view kLongPressTimer = "checkDel";

} // namespace

GridTouch::GridTouch(CommonS& scene, const GalleryRows& rows, GalleryGrid& grid, GalleryBars& bars)
    : scene_(scene), rows_(rows), grid_(grid), bars_(bars), pressHighlight_(scene, grid.listLayer()) {}

void GridTouch::press(Point finger) {
    // Catching a list in full fling is no press on a picture, so neither highlight nor timer
    // starts.
    if (!grid_.scroll().press(finger) || grid_.scroll().flinging())
        return;
    const auto index = grid_.pictureAt(finger);
    if (!index)
        return;
    const int ID = rows_[*index].ID;
    pressedId_ = ID;
    pressHighlight_.show(grid_.placeInList(*index), deleteMode() ? 0 : kHighlightDelay);
    if (!deleteMode())
        scene_.scheduleOnce(kLongPressTimer, kLongPressSeconds, [this, ID] { checkDel(ID); });
}

void GridTouch::move(Point finger) {
    if (grid_.scroll().move(finger))
        endPress();
}

std::optional<int> GridTouch::release(Point finger) {
    endPress();
    const auto index = grid_.scroll().release() ? grid_.pictureAt(finger) : std::nullopt;
    // Lifting over another thumbnail is no tap, nor is lifting after checkDel() has cleared
    // pressedId_.
    if (!index || rows_[*index].ID != pressedId_)
        return std::nullopt;
    if (!deleteMode())
        return index;
    // A failed insert returns the entry already there, so a second tap removes it.
    if (const auto [entry, added] = selections_->insert(rows_[*index].ID); !added)
        selections_->erase(entry);
    chkchkList();
    return std::nullopt;
}

void GridTouch::letGo() {
    endPress();
    grid_.scroll().release();
}

void GridTouch::endPress() {
    pressHighlight_.hide();
    scene_.unschedule(kLongPressTimer);
}

void GridTouch::checkDel(int ID) {
    selections_ = std::set{ID};
    // The finger is still down, and lifting it must not take the tick off again.
    pressedId_.reset();
    chkchkList();
}

void GridTouch::delBackCall() {
    scene_.playButtonSound(SoundKind::Menu);
    selections_.reset();
    chkchkList();
}

void GridTouch::chkchkList() {
    grid_.showTicks(selections_);
    // An empty set is still delete mode: unticking the last picture does not leave it.
    if (deleteMode())
        bars_.showDeleteMenu(!selections_->empty());
    else
        bars_.hideDeleteMenu();
}

} // namespace quendrow
