/*
 * Holds the full-size pictures at fixed places in one layer, a pitch apart, so that sliding
 * changes only the layer's x. press() and move() just record the finger and the state;
 * touchAnimated2() does the moving once a frame, following the finger while Dragging and easing to
 * the shown picture once Released. A swipe changes viewerIndex_ at release, and the easing then
 * carries the strip to the new rest position.
 */
#include "scenes/gallery/PictureStrip.h"

#include "scenes/gallery/GalleryLayout.h"

#include <cmath>

namespace quendrow {
namespace {

using enum ScrollTouchState;

constexpr Rank kViewerLayer{501, 510};
constexpr int kSwipeThreshold = 100;
constexpr double kEaseGain = 1.8; // Over the list's easing.

} // namespace

PictureStrip::PictureStrip(CommonS& scene, const GalleryRows& rows, int index)
    : scene_(scene), rows_(rows), viewerLayer_(scene.add<Layer>(kViewerLayer, scene.size)),
      viewerPitch_(kGalleryLayouts[scene.status.platformType].viewerPitch), originIndex_(index),
      viewerIndex_(index) {
    viewerSlots_[kShown] = load(index);
}

PictureStrip::~PictureStrip() {
    viewerLayer_.remove();
}

std::unique_ptr<FullSizePicture> PictureStrip::load(int index) const {
    // The offset cancels the strip's rest position: opened at 5 with a pitch of 800, picture 6
    // stands 800 right of the centre, and is centred when the strip is at -800.
    return std::make_unique<FullSizePicture>(scene_, viewerLayer_, rows_[index],
                                             scene_.at(0.5, 0.5) - Point(restFor(index), 0));
}

bool PictureStrip::isHeld() const {
    return viewerTouchState_ == Pressed || viewerTouchState_ == Dragging;
}

void PictureStrip::press(Point finger) {
    if (isHeld())
        return;
    swipeStartX_ = static_cast<int>(finger.x);
    viewerPrevState_ = std::exchange(viewerTouchState_, Pressed);
}

void PictureStrip::move(Point finger) {
    viewerCurTouchX_ = finger.x;
    if (viewerTouchState_ == Pressed) {
        // The first move only sets the starting point, so the strip does not jump by the distance
        // since the press.
        viewerPrevTouchX_ = finger.x;
        viewerTouchState_ = Dragging;
    }
}

bool PictureStrip::release(Point finger) {
    if (!isHeld())
        return false;
    // Set before the tests, so that the strip still eases back after a swipe that is too short or
    // has no neighbour to go to.
    viewerTouchState_ = Released;
    const int travel = static_cast<int>(finger.x) - swipeStartX_;
    const Side swipeDirection = travel < 0 ? kNext : kPrevious;
    if (std::abs(travel) < kSwipeThreshold || !rows_.has(viewerIndex_ + swipeDirection))
        return false;
    decideNextImage(swipeDirection);
    return true;
}

void PictureStrip::letGo() {
    if (isHeld())
        viewerTouchState_ = Released;
}

void PictureStrip::touchAnimated2() {
    if (viewerTouchState_ == Dragging)
        followFinger();
    else if (viewerTouchState_ == Released)
        setAnimate2();
}

void PictureStrip::followFinger() {
    float& stripPos = viewerLayer_.position.x;
    const int units = static_cast<int>(viewerCurTouchX_ - viewerPrevTouchX_);
    viewerPrevTouchX_ = viewerCurTouchX_;
    const bool beyondAnEnd = stripPos > stripMax() || stripPos < stripMin();
    // Past the first or last picture the strip gives way at half speed: 9 units of finger move it
    // 4.
    stripPos += beyondAnEnd ? units / 2 : units;

    // A strip that was caught in motion may still show the picture it is leaving, which has to stay.
    const float stripBase = restFor(viewerIndex_);
    if (viewerPrevState_ == Idle && stripPos != stripBase)
        setNextImage(stripPos < stripBase ? kNext : kPrevious);
}

void PictureStrip::setAnimate2() {
    float& stripPos = viewerLayer_.position.x;
    const float stripTarget = restFor(viewerIndex_);
    stripPos +=
        (stripTarget - stripPos) * static_cast<float>(kEaseFactors[scene_.status.platformType] * kEaseGain);
    // Each step covers only a fraction of what is left, so the last unit is jumped to reach Idle.
    if (std::abs(stripTarget - stripPos) < 1) {
        stripPos = stripTarget;
        viewerTouchState_ = Idle;
    }
}

void PictureStrip::setNextImage(Side side) {
    // The other neighbour goes first, so that three pictures are never in memory together.
    viewerSlots_[kShown - side].reset();
    if (!viewerSlots_[kShown + side] && rows_.has(viewerIndex_ + side))
        viewerSlots_[kShown + side] = load(viewerIndex_ + side);
}

void PictureStrip::decideNextImage(Side side) {
    setNextImage2(side);
    // On a swipe to the next picture slot 0 is free by now, 1 moves to 0, 2 moves to 1, and 2 ends
    // empty. The old picture stays loaded while it slides out.
    viewerSlots_[kShown - side] = std::move(viewerSlots_[kShown]);
    viewerSlots_[kShown] = std::move(viewerSlots_[kShown + side]);
    viewerIndex_ += side;
}

} // namespace quendrow
