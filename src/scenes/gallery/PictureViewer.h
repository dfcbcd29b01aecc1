#pragma once

#include "scenes/gallery/GalleryBars.h"
#include "scenes/gallery/GalleryGrid.h"
#include "scenes/gallery/PictureStrip.h"

namespace quendrow {

/// One picture at full size on white, over the list. It grows out of its thumbnail, slides to its neighbours
/// and shrinks back, and keeps the title, the buttons and the list in step.
class PictureViewer {
public:
    PictureViewer(CommonS& scene, const GalleryRows& rows, GalleryGrid& grid, GalleryBars& bars)
        : scene_(scene), rows_(rows), grid_(grid), bars_(bars), viewerBackground_(scene) {}

    /// From the tap on a thumbnail until the picture has shrunk back into one.
    bool viewerOpen() const { return state_ != State::Closed; }
    /// Null until the picture starts to grow, and again from when it starts to shrink.
    PictureStrip* strip() { return state_ == State::Showing ? strip_.get() : nullptr; }

    void open(int index);
    /// Lifts the finger from the strip, and follows a swipe.
    void release(Point finger);
    void sBackBtn();
    /// Shows what has taken the place of a deleted picture at once, or closes when the gallery is empty.
    void resetImage();

private:
    enum class State { Closed, Requested, Showing, Closing };

    void slideStart(int index);
    void setImagePos();
    void announceShown();
    void returnToList();
    void slideBackAfter1() { grid_.hideThumbnail(std::nullopt); }
    void slideBackAfter2();

    CommonS& scene_;
    const GalleryRows& rows_;
    GalleryGrid& grid_;
    GalleryBars& bars_;
    State state_ = State::Closed;
    NodeGroup viewerBackground_;
    std::unique_ptr<PictureStrip> strip_;
};

} // namespace quendrow
