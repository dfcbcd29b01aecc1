#pragma once

#include "scenes/gallery/GalleryDialog.h"
#include "scenes/gallery/GridTouch.h"
#include "scenes/gallery/PictureViewer.h"

namespace quendrow {

/// The two trash buttons: asks "Delete?", and on a yes removes pictures from the registry, the disk and the
/// screen. A picture whose row cannot be deleted stays, with its files and its place.
class PictureDeletion {
public:
    /// What a deletion has to bring up to date.
    struct Parts {
        GalleryRows& rows;
        GalleryGrid& grid;
        GridTouch& gridTouch;
        GalleryBars& bars;
        PictureViewer& viewer;
    };

    PictureDeletion(CommonS& scene, GalleryDialog& dialog, Parts parts)
        : scene_(scene), dialog_(dialog), parts_(parts) {}

    /// For the ticked pictures.
    void trashCall();
    /// For the picture in the viewer.
    void sTrashBtn();

private:
    void showDialog(std::function<void()> onYes);
    void trash1();
    void trash2();
    bool deleteRow(int index);

    CommonS& scene_;
    GalleryDialog& dialog_;
    Parts parts_;
};

} // namespace quendrow
