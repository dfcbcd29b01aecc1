#pragma once

#include "scenes/shell/CommonS.h"

namespace quendrow {

/// How far something scrolls, and the track that its scroll bar's thumb travels.
struct ScrollRange {
    int scrollMax = 0; ///< The range starts at 0.
    int trackLength = 0;
    int thumbLength = 0;
    int thumbTopY = 0; ///< The thumb's centre at either end of the track.
    int thumbBottomY = 0;
};

/// The thumb is to the track as the track is to `contentLength`.
int thumbLengthFor(int trackLength, int contentLength);

/// The thin bar at the right edge of the screen. It shows while the content moves, and is squashed while the
/// content is pulled beyond an end.
class ScrollBar {
public:
    explicit ScrollBar(CommonS& scene) : scene_(scene) {}

    /// Adds the thumb to the scene at the top of its track, in place of any earlier one.
    void show(Rank rank, const ScrollRange& range, float opacity);
    void remove();

    /// Does nothing while there is no thumb.
    void setPositionScrollBar(float scrollPos, const ScrollRange& range, bool moving);

private:
    CommonS& scene_;
    Sprite* thumb_ = nullptr;
    bool barHidden_ = true;
};

} // namespace quendrow
