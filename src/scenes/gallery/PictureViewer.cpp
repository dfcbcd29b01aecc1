/*
 * Takes the full-size view through its states: open() requests it, slideStart() builds the strip
 * after a short delay, sBackBtn() shrinks the picture, and a second timer frees the strip. strip()
 * gives out the strip only while Showing, but strip_ itself lives on through Closing, because the
 * shrinking picture needs it.
 */
#include "scenes/gallery/PictureViewer.h"

namespace quendrow {
namespace {

constexpr Rank kViewerBackground{500, 501};
constexpr double kOpenDelay = 0.05;

} // namespace

void PictureViewer::open(int index) {
    // Set at once, so that viewerOpen() is already true during the delay.
    state_ = State::Requested;
    scene_.playButtonSound(SoundKind::Menu);
    scene_.scheduleOnce("slideStart", kOpenDelay, [this, index] { slideStart(index); });
}

void PictureViewer::slideStart(int index) {
    state_ = State::Showing;
    strip_ = std::make_unique<PictureStrip>(scene_, rows_, index);
    announceShown();
    setImagePos();
}

void PictureViewer::setImagePos() {
    auto& background = viewerBackground_.add<Sprite>(
        kViewerBackground, scene_.picture("bgwhite.png", scene_.size), scene_.at(0.5, 0.5));
    background.opacity = 0;
    background.run(fadeTo(kGrowSeconds, 1));
    // A new strip stands at 0, where screen and strip coordinates agree; sBackBtn() has to
    // convert.
    strip_->shown().growFrom(grid_.placeOnScreen(strip_->viewerIndex()));
}

void PictureViewer::announceShown() {
    bars_.showForViewer(strip_->viewerIndex() + 1, rows_.recordCount());
    grid_.hideThumbnail(strip_->viewerIndex());
}

void PictureViewer::release(Point finger) {
    if (strip() && strip_->release(finger))
        announceShown();
}

void PictureViewer::sBackBtn() {
    scene_.playButtonSound(SoundKind::Menu);
    returnToList();
    const int index = strip_->viewerIndex();
    // Scrolling comes first, because the thumbnail's place on the screen depends on it.
    grid_.scrollToMiddle(index);
    strip_->shown().shrinkTo(strip_->toStrip(grid_.placeOnScreen(index)));
    scene_.scheduleOnce("slideBack", kGrowSeconds, [this] {
        slideBackAfter1();
        slideBackAfter2();
    });
}

void PictureViewer::resetImage() {
    // The next older picture has moved up to this index. After the oldest, the one before it is shown.
    const int index = std::min(strip_->viewerIndex(), rows_.recordCount() - 1);
    if (index < 0) {
        returnToList();
        slideBackAfter2();
        return;
    }
    // Freed first, so that old and new pictures are not loaded together.
    strip_.reset();
    strip_ = std::make_unique<PictureStrip>(scene_, rows_, index);
    announceShown();
}

void PictureViewer::returnToList() {
    state_ = State::Closing;
    viewerBackground_.clear();
    bars_.showForList(rows_.recordCount());
}

void PictureViewer::slideBackAfter2() {
    strip_.reset();
    state_ = State::Closed;
}

} // namespace quendrow
