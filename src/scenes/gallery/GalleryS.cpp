/*
 * Joins the parts of the gallery by passing touches, button taps and frames on to them. While the
 * viewer is open the touches go to it, otherwise to the grid, where a tap opens the viewer. The
 * status shared with the other scenes carries the opened picture's ID out and back, so that the
 * next gallery can scroll to it.
 */
#include "scenes/gallery/GalleryS.h"

#include "scenes/gallery/GalleryLayout.h"
#include "scenes/shell/ThumbnailGrid.h"

namespace quendrow {

GalleryS::GalleryS(AppLifecycle& owner) : CommonS(owner) {
    const SceneId previous = announce(SceneId::Gallery);
    // A picture that was saved has moved to the top, which is where the list starts anyway.
    scrollToOpened_ = (previous == SceneId::Drawing || previous == SceneId::Coloring) && !status.pictureSaved;
    status.pictureIndex = 0;
}

bool GalleryS::setUp() {
    bars_.displayMainMenu({.delBackCall = [this] { gridTouch_.delBackCall(); },
                           .trashCall = [this] { deletion_.trashCall(); },
                           .moveToHome = [this] { moveToHome(); },
                           .sBackBtn = [this] { viewer_.sBackBtn(); },
                           .sEditBtn = [this] { sEditBtn(); },
                           .sShareBtn = [this] { export_.sShareBtn(viewer_.strip()->shown()); },
                           .sTrashBtn = [this] { deletion_.sTrashBtn(); }});
    if (status.pictureCount > 0) {
        // getData appends to the rows, so a second call would list each picture twice. It must
        // come before setGallery, which lays out what the rows hold.
        rows_.getData(status.registry);
        grid_.setGallery(scrollToOpened_ ? std::optional(status.openPictureId) : std::nullopt);
    }
    return true;
}

void GalleryS::setTouches(bool locked) {
    touchesLocked_ = locked;
    bars_.setEnabled(!locked);
    if (!locked)
        return;
    // A second finger may have opened the dialog, and the first one's release will not get through.
    gridTouch_.letGo();
    if (PictureStrip* strip = viewer_.strip())
        strip->letGo();
}

void GalleryS::touchesBegan(Touches touches) {
    const Touch* touch = fingerOf(touches);
    // Touches that begin on the bottom bar or in the margin above it are ignored. Moves and
    // releases have no such limit, so a drag may run down over the bar.
    const int lowest =
        kGalleryLayouts[status.platformType].barHeight + kThumbnailGrids[status.platformType].touchMargin;
    if (!touch || touch->location.y < lowest)
        return;
    // An open viewer without a strip drops the touch rather than letting it fall through to the
    // grid behind.
    if (!viewer_.viewerOpen())
        gridTouch_.press(touch->location);
    else if (PictureStrip* strip = viewer_.strip())
        strip->press(touch->location);
}

void GalleryS::touchesMoved(Touches touches) {
    const Touch* touch = fingerOf(touches);
    if (!touch)
        return;
    if (!viewer_.viewerOpen())
        gridTouch_.move(touch->location);
    else if (PictureStrip* strip = viewer_.strip())
        strip->move(touch->location);
}

void GalleryS::touchesEnded(Touches touches) {
    const Touch* touch = fingerOf(touches);
    if (!touch)
        return;
    if (viewer_.viewerOpen())
        viewer_.release(touch->location);
    else if (const auto tapped = gridTouch_.release(touch->location))
        viewer_.open(*tapped);
}

void GalleryS::onFrame() {
    grid_.touchAnimated();
    if (PictureStrip* strip = viewer_.strip())
        strip->touchAnimated2();
}

void GalleryS::moveToHome() {
    playButtonSound(SoundKind::Menu);
    leaveFor(SceneId::Menu);
}

void GalleryS::sEditBtn() {
    playButtonSound(SoundKind::Menu);
    const FData& record = rows_[viewer_.strip()->viewerIndex()];
    // Other types have no scene to be edited in, so the viewer just stays open.
    if (record.itype != kDrawing && record.itype != kColoring)
        return;
    // The next gallery reads both values: if pictureSaved is still false when it opens, it scrolls
    // to this ID.
    status.pictureSaved = false;
    status.openPictureId = record.ID;
    leaveFor(record.itype == kDrawing ? SceneId::Drawing : SceneId::Coloring);
}

} // namespace quendrow
