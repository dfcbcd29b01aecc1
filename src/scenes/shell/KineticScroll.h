#pragma once

#include "scenes/shell/ScrollBar.h"

namespace quendrow {

enum class ScrollTouchState { Idle, Pressed, Dragging, Released };

struct ScrollFeel {
    double
        rubberBand; ///< The share of a drag that counts beyond an end; also the overshoot, in track lengths.
    double flingDecay; ///< The share of its speed that a fling keeps each frame.
};

constexpr ScrollFeel kListFeel{.rubberBand = 0.45, .flingDecay = 0.93};

/// The share of the remaining distance that an easing covers each frame.
constexpr PerDevice<float> kEaseFactors{.phone = 0.14f, .phoneHD = 0.15f, .pad = 0.15f, .pad9 = 0.15f};

/// Moves a layer up and down under one finger, with a fling, a rubber band at both ends and a scroll bar.
/// The picture list, the gallery and the colour chart each feed one with their finger and their frames.
class KineticScroll {
public:
    KineticScroll(CommonS& scene, ScrollFeel feel);

    /// Takes charge of a layer, at the top of its content. The range is empty until `setRange`.
    void attach(Node& layer);
    /// Stops, removes the scroll bar and lets go of the layer.
    void detach();

    /// Also gives the scene a new scroll bar.
    void setRange(const ScrollRange& range, Rank barRank, float barOpacity);
    /// Moves the content at once, no further than the range allows.
    void jumpTo(float position);

    /// False when a finger is down already.
    bool press(Point finger);
    /// True at the move that turns a press into a drag.
    bool move(Point finger);
    /// True for a tap: a press that neither became a drag nor stopped a fling.
    bool release();
    /// Ends all motion where the content is.
    void stop();

    /// One frame of motion; nothing while idle.
    void touchAnimated();

    ScrollTouchState scrollTouchState() const { return state_; }
    bool flinging() const { return flinging_; }
    float scrollPos() const { return scrollPos_; }
    const ScrollRange& range() const { return range_; }

private:
    void followFinger();
    void setAnimate();
    void easeTo(float target);

    ScrollFeel feel_;
    float easeFactor_;
    ScrollBar bar_;
    Node* layer_ = nullptr;
    ScrollRange range_;

    ScrollTouchState state_ = ScrollTouchState::Idle;
    float scrollPos_ = 0;
    std::optional<float> scrollTarget_ = 0; // None during a free fling.
    float scrollVelocity_ = 0;
    bool flinging_ = false;
    float prevTouchY_ = 0;
    float curTouchY_ = 0;
    float dragOffset_ = 0;
};

} // namespace quendrow
