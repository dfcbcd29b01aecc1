/*
 * Turns one finger's press, moves and release into the position of a layer. The touch handlers
 * only record the finger and change the state; touchAnimated does the moving, frame by frame. It
 * follows the finger during a drag; after that the content flies freely while there is no
 * scrollTarget_, or eases to the target and goes idle. attach has to come before jumpTo and before
 * any moving frame, since these write to the layer.
 */
#include "scenes/shell/KineticScroll.h"

#include <algorithm>
#include <cmath>

namespace quendrow {
namespace {

using enum ScrollTouchState;

constexpr float kDragThreshold = 16;
constexpr float kTopSpeed = 100;
constexpr float kStopThreshold = 0.5f;
constexpr float kDecayBeyondEnd = 0.5f;

} // namespace

KineticScroll::KineticScroll(CommonS& scene, ScrollFeel feel)
    : feel_(feel), easeFactor_(kEaseFactors[scene.status.platformType]), bar_(scene) {}

void KineticScroll::attach(Node& layer) {
    layer_ = &layer;
    jumpTo(0);
}

void KineticScroll::detach() {
    stop();
    bar_.remove();
    layer_ = nullptr;
}

void KineticScroll::setRange(const ScrollRange& range, Rank barRank, float barOpacity) {
    range_ = range;
    bar_.show(barRank, range, barOpacity);
}

void KineticScroll::jumpTo(float position) {
    scrollTarget_ = scrollPos_ = std::clamp<float>(position, 0, range_.scrollMax);
    layer_->position = {0, scrollPos_};
}

bool KineticScroll::press(Point finger) {
    // A finger may land while the content still moves. flinging_ stays set then, so that release
    // can tell this press from a tap.
    if (state_ != Idle && state_ != Released)
        return false;
    dragOffset_ = 0;
    curTouchY_ = prevTouchY_ = finger.y;
    state_ = Pressed;
    return true;
}

bool KineticScroll::move(Point finger) {
    if (state_ == Dragging)
        curTouchY_ = finger.y - dragOffset_;
    if (state_ != Pressed || std::abs(finger.y - prevTouchY_) <= kDragThreshold)
        return false;
    // The travel so far is left out from here on, so that the content does not jump.
    dragOffset_ = finger.y - prevTouchY_;
    // Press at 300 and move to 320: the offset is 20 and the finger counts as still at 300. A move
    // to 325 then counts as 305, a travel of 5.
    prevTouchY_ = curTouchY_ = finger.y - dragOffset_;
    state_ = Dragging;
    return true;
}

bool KineticScroll::release() {
    if (state_ == Dragging) {
        state_ = Released;
        flinging_ = true;
    } else if (state_ == Pressed) {
        state_ = Released;
        scrollTarget_ = scrollPos_;
        return !std::exchange(flinging_, false);
    }
    return false;
}

void KineticScroll::stop() {
    state_ = Idle;
    flinging_ = false;
}

void KineticScroll::touchAnimated() {
    if (state_ == Dragging)
        followFinger();
    else if (state_ == Released)
        setAnimate();
    else
        return;
    layer_->position = {0, scrollPos_};
    // The frame in which motion ends still gets here, with state_ Idle, which tells the bar to
    // fade out.
    bar_.setPositionScrollBar(scrollPos_, range_, state_ != Idle);
}

void KineticScroll::followFinger() {
    const float travel = curTouchY_ - prevTouchY_;
    // Truncated, not rounded: a slow finger must not creep the list.
    const int units = static_cast<int>(travel);
    if (scrollPos_ < 0 || scrollPos_ >= range_.scrollMax) {
        scrollTarget_ = scrollPos_ < 0 ? 0 : range_.scrollMax;
        scrollPos_ = static_cast<float>(scrollPos_ + units * feel_.rubberBand);
    } else {
        scrollTarget_.reset();
        scrollPos_ += units;
    }
    // Only the last frame's travel counts, so a finger that rests before it lifts leaves no fling.
    scrollVelocity_ = std::clamp(travel, -kTopSpeed, kTopSpeed);
    prevTouchY_ = curTouchY_;
}

void KineticScroll::setAnimate() {
    if (scrollTarget_)
        return easeTo(*scrollTarget_);

    const bool spent = std::abs(scrollVelocity_) < kStopThreshold;
    const float nearestInRange = std::clamp<float>(scrollPos_, 0, range_.scrollMax);
    const double overshoot = std::abs(static_cast<double>(scrollPos_) - nearestInRange);
    if (overshoot == 0 && spent) {
        stop();
    } else if (spent || overshoot > range_.trackLength * feel_.rubberBand) {
        // A fling that is spent beyond an end, or has gone too far beyond it, turns into an easing
        // back to that end. On a track of 800 with a rubber band of 0.45, too far means over 360.
        scrollTarget_ = nearestInRange;
        flinging_ = false;
    } else {
        scrollPos_ += scrollVelocity_;
        scrollVelocity_ =
            static_cast<float>(scrollVelocity_ * (overshoot == 0 ? feel_.flingDecay : kDecayBeyondEnd));
    }
}

void KineticScroll::easeTo(float target) {
    scrollPos_ += (target - scrollPos_) * easeFactor_;
    if (std::abs(target - scrollPos_) < kStopThreshold) {
        scrollPos_ = target;
        stop();
    }
}

} // namespace quendrow
