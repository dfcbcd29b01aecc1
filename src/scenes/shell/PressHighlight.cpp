/*
 * Shows and removes a dark patch on the list layer by means of two named timers, one for each
 * direction. A new patch clears the old one first, so there is at most one.
 */
#include "scenes/shell/PressHighlight.h"

#include "scenes/shell/ThumbnailGrid.h"

namespace quendrow {
namespace {

constexpr Rank kHighlight{104, 1000000};
constexpr std::string_view kShowTimer = "listTouchStart";
constexpr std::string_view kHideTimer = "listTouchEnd";

} // namespace

PressHighlight::PressHighlight(const CommonS& scene, Node& listLayer)
    : listLayer_(listLayer),
      picture_(scene.picture("bgtransblack.png", kThumbnailGrids[scene.status.platformType].highlight)),
      patch_(listLayer) {}

void PressHighlight::show(Point place, double afterSeconds) {
    listLayer_.scheduleOnce(kShowTimer, afterSeconds, [this, place] { listTouchStart(place); });
}

void PressHighlight::listTouchStart(Point place) {
    patch_.clear();
    patch_.add<Sprite>(kHighlight, picture_, place);
}

void PressHighlight::hide() {
    // Without this, a tap shorter than the delay would darken the thumbnail after the finger has
    // gone.
    listLayer_.unschedule(kShowTimer);
    listLayer_.scheduleOnce(kHideTimer, 0, [this] { listTouchEnd(); });
}

} // namespace quendrow
