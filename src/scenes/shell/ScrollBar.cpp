/*
 * Places, squashes and fades the thumb of a scroll bar. show puts a fresh thumb at the top of the
 * track; setPositionScrollBar then moves it to match a scroll position, fading it in when motion
 * starts and out when the caller reports that it has ended.
 */
#include "scenes/shell/ScrollBar.h"

namespace quendrow {
namespace {

constexpr float kThumbWidth = 6;
constexpr double kThumbX = 0.99;
constexpr double kFadeSeconds = 0.1;

/// The share of its height that the thumb keeps when the content is this far beyond an end.
float squashed(float overshoot, int trackLength) {
    // On a track of 800 an overshoot of 40 costs half the height; from 77 on the thumb stays at a
    // twentieth.
    const double lost = static_cast<int>(overshoot) / (trackLength * 0.1);
    return lost > 0.95 ? 0.05f : static_cast<float>(1 - lost);
}

} // namespace

int thumbLengthFor(int trackLength, int contentLength) {
    const float ratio = static_cast<float>(contentLength) / static_cast<float>(trackLength);
    return static_cast<int>(static_cast<float>(trackLength) / ratio);
}

void ScrollBar::show(Rank rank, const ScrollRange& range, float opacity) {
    const Picture picture =
        scene_.picture("scrollbar.png", {kThumbWidth, static_cast<float>(range.thumbLength)});
    remove();
    thumb_ = &scene_.add<Sprite>(rank, picture, Point(scene_.at(kThumbX, 0).x, range.thumbTopY));
    thumb_->opacity = opacity;
    // A thumb replaced in mid-motion must still fade in.
    barHidden_ = true;
}

void ScrollBar::remove() {
    if (thumb_)
        std::exchange(thumb_, nullptr)->remove();
}

void ScrollBar::setPositionScrollBar(float scrollPos, const ScrollRange& range, bool moving) {
    if (!thumb_)
        return;
    if (moving && std::exchange(barHidden_, false)) {
        thumb_->stopActions();
        thumb_->run(fadeTo(kFadeSeconds, 1));
    }

    const float overshoot = std::max({-scrollPos, scrollPos - range.scrollMax, 0.0f});
    thumb_->scale.y = squashed(overshoot, range.trackLength);
    // Scaling works about the centre, so the centre moves outwards by half the lost height to keep
    // the thumb's outer edge at its end of the track.
    const float shift = (range.thumbLength - range.thumbLength * thumb_->scale.y) * 0.5f;
    // Testing the ends first also keeps a scrollMax of 0 out of the division below.
    if (scrollPos <= 0)
        thumb_->position.y = range.thumbTopY + shift;
    else if (scrollPos > range.scrollMax)
        thumb_->position.y = range.thumbBottomY - shift;
    else
        thumb_->position.y =
            range.thumbTopY - (range.trackLength - range.thumbLength) * (scrollPos / range.scrollMax);

    if (!moving) {
        thumb_->run(sequence({delay(kFadeSeconds), fadeTo(kFadeSeconds, 0)}));
        barHidden_ = true;
    }
}

} // namespace quendrow
