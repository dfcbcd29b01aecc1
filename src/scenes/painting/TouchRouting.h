#pragma once

#include "paint/controls/PaintControls.h"
#include "scenes/painting/CanvasZoom.h"

namespace quendrow {

/// Decides what a touch that no button took is for: zooming, the colour chart, the colour row or a stroke.
/// Outside zoom mode only the first finger counts, so two fingers never paint.
class TouchRouting {
public:
    TouchRouting(BrushEngine& engine, PaintControls& controls, CanvasZoom& zoom)
        : engine_(engine), controls_(controls), zoom_(zoom) {}

    /// Set while a dialog or the tips are up: every touch is ignored.
    bool touchesLocked = false;

    void began(Touches touches);
    void moved(Touches touches);
    void ended(Touches touches);

private:
    /// The first finger, if it is one to follow now.
    const Touch* paintingFinger(Touches touches) const;
    bool isInCanvasWindow(Point onScreen) const;

    BrushEngine& engine_;
    PaintControls& controls_;
    CanvasZoom& zoom_;
    int touchedSlot_ = 0;
};

} // namespace quendrow
