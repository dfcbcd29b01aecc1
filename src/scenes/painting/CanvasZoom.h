#pragma once

#include "paint/controls/Studio.h"

namespace quendrow {

/// Pinches and pans the canvas with the first two fingers, never so far that its window shows anything else.
class CanvasZoom {
public:
    explicit CanvasZoom(const Studio& studio) : studio_(studio), canvas_(studio.engine.canvasLayer()) {}

    /// In zoom mode touches move the canvas instead of painting on it. The zoom stays when the mode ends.
    bool zoomMode() const { return zoomMode_; }
    void setZoomMode(bool on);
    void zoomOut();

    void setFingersDown(Touches touches, bool down);
    void move(Touches touches);

private:
    void pinch(const Touch& first, const Touch& second);
    void panBy(Point travel);

    Studio studio_;
    Layer& canvas_;
    bool zoomMode_ = false;
    std::array<bool, 2> fingerDown_{};
};

} // namespace quendrow
