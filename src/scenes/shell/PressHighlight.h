#pragma once

#include "platform/stage/NodeGroup.h"
#include "scenes/shell/CommonS.h"

namespace quendrow {

/// Darkens the thumbnail under a finger. It comes a moment after the press, so that the start of a drag does
/// not flash, and goes a frame after the release.
class PressHighlight {
public:
    PressHighlight(const CommonS& scene, Node& listLayer);

    void show(Point place, double afterSeconds);
    void hide();

private:
    void listTouchStart(Point place);
    void listTouchEnd() { patch_.clear(); }

    Node& listLayer_;
    Picture picture_;
    NodeGroup patch_;
};

} // namespace quendrow
