/*
 * Scales and moves the canvas by touch, counting only fingers marked as down by their id. Two such
 * fingers pinch and pan together, one only pans, and other numbers do nothing. Both gestures end
 * in panBy(), whose limits follow from the current scale, so the scale has to be set before it is
 * called.
 */
#include "scenes/painting/CanvasZoom.h"

#include <glm/common.hpp>

#include <algorithm>

namespace quendrow {
namespace {

constexpr float kLargestScale = 4;
constexpr double kPinchDamping = 0.6;

Point centerOf(const Node& node) {
    return node.anchor * Point(node.size.width, node.size.height);
}

} // namespace

void CanvasZoom::setZoomMode(bool on) {
    zoomMode_ = on;
    // Fingers already down are forgotten, and have to be marked as down again before they count.
    fingerDown_ = {};
}

void CanvasZoom::zoomOut() {
    canvas_.scale = {1, 1};
    canvas_.position = {0, 0};
}

void CanvasZoom::setFingersDown(Touches touches, bool down) {
    for (const Touch& touch : touches)
        if (touch.id < std::ssize(fingerDown_))
            fingerDown_[touch.id] = down;
}

void CanvasZoom::move(Touches touches) {
    std::vector<Touch> fingers;
    std::ranges::copy_if(touches, std::back_inserter(fingers), [this](const Touch& touch) {
        return touch.id < std::ssize(fingerDown_) && fingerDown_[touch.id];
    });
    if (fingers.size() == 2)
        pinch(fingers[0], fingers[1]);
    else if (fingers.size() == 1)
        panBy(fingers[0].location - fingers[0].previousLocation);
}

void CanvasZoom::pinch(const Touch& first, const Touch& second) {
    const float before = glm::distance(first.previousLocation, second.previousLocation);
    // Fingers that were on the same spot give no ratio.
    const float ratio = before > 0 ? glm::distance(first.location, second.location) / before : 1;
    const float oldScale = canvas_.scale.x;
    // At 1.5 times their former distance the fingers scale by 1.3, so 2 becomes 2.6.
    const float newScale =
        std::clamp(oldScale * static_cast<float>(1 + (ratio - 1) * kPinchDamping), 1.0f, kLargestScale);
    canvas_.scale = Point(newScale);

    // The layer grows about its centre; moving it back makes it grow about the fingers.
    const Point middle = (first.location + second.location) / 2.0f;
    canvas_.position -= (canvas_.toLocal(middle) - centerOf(canvas_)) * (newScale - oldScale);
    // Needed even when the middle stays put, because zooming out narrows the limits.
    panBy(middle - (first.previousLocation + second.previousLocation) / 2.0f);
}

void CanvasZoom::panBy(Point travel) {
    const float growth = canvas_.scale.x - 1;
    // At scale 1 the reach is 0, which puts the canvas back at its origin; at scale 3 a centre at
    // x 400 allows 800 either way.
    const Point reach = centerOf(canvas_) * growth;
    const Point panMin(-reach.x, -reach.y + studio_.status.adHeight * growth);
    const Point panMax(reach.x, reach.y - studio_.barsTop() * growth);
    canvas_.position = glm::clamp(canvas_.position + travel, panMin, panMax);
}

} // namespace quendrow
