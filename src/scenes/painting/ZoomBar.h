#pragma once

#include "paint/controls/Studio.h"

namespace quendrow {

/// Covers both bars in zoom mode, with one button that zooms out and one that goes back to painting.
class ZoomBar {
public:
    ZoomBar(const Studio& studio, std::function<void()> onZoomOut, std::function<void()> onBackToPainting);

    void setShown(bool shown) { background_.visible = zoomMenu_.visible = shown; }

private:
    Sprite& background_;
    Menu& zoomMenu_;
};

} // namespace quendrow
