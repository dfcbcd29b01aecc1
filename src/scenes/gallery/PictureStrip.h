#pragma once

#include "scenes/gallery/FullSizePicture.h"
#include "scenes/gallery/GalleryRows.h"
#include "scenes/shell/KineticScroll.h"

namespace quendrow {

/// The full-size pictures side by side, following the finger and settling on one of them. Besides the picture
/// shown at most one neighbour is loaded. The strip is on the stage for as long as this lives, and the rows
/// must not change meanwhile.
class PictureStrip {
public:
    PictureStrip(CommonS& scene, const GalleryRows& rows, int index);
    PictureStrip(const PictureStrip&) = delete;
    PictureStrip& operator=(const PictureStrip&) = delete;
    ~PictureStrip();

    int viewerIndex() const { return viewerIndex_; }
    FullSizePicture& shown() { return *viewerSlots_[kShown]; }
    /// A point of the screen in the strip's coordinates.
    Point toStrip(Point onScreen) const { return onScreen - viewerLayer_.position; }

    void press(Point finger);
    void move(Point finger);
    /// True when it was a swipe to another picture.
    bool release(Point finger);
    /// Ends a press or a drag with no swipe: the strip returns to the picture shown.
    void letGo();

    /// One frame of motion; nothing while idle.
    void touchAnimated2();

private:
    /// A neighbour, as the step from the shown picture's index to its own.
    enum Side { kPrevious = -1, kNext = 1 };
    static constexpr int kShown = 1;

    bool isHeld() const;
    /// The strip's x that centres a picture.
    float restFor(int index) const { return (originIndex_ - index) * static_cast<float>(viewerPitch_); }
    float stripMax() const { return restFor(0); }
    float stripMin() const { return restFor(rows_.recordCount() - 1); }
    std::unique_ptr<FullSizePicture> load(int index) const;

    void followFinger();
    void setAnimate2();
    /// Both load the neighbour on one side in place of the other: during a drag, and for a swipe.
    void setNextImage(Side side);
    void setNextImage2(Side side) { setNextImage(side); }
    void decideNextImage(Side side);

    CommonS& scene_;
    const GalleryRows& rows_;
    Layer& viewerLayer_;
    int viewerPitch_;
    int originIndex_; // The picture that is centred while the strip stands at 0.
    int viewerIndex_;
    std::array<std::unique_ptr<FullSizePicture>, 3> viewerSlots_; // Previous, shown, next.

    ScrollTouchState viewerTouchState_ = ScrollTouchState::Idle;
    ScrollTouchState viewerPrevState_ = ScrollTouchState::Idle; // When the finger came down.
    int swipeStartX_ = 0;
    float viewerPrevTouchX_ = 0;
    float viewerCurTouchX_ = 0;
};

} // namespace quendrow
