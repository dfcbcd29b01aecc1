/*
 * Shows the colour table as a grid that scrolls beneath a fixed header, and turns a tap into a
 * colour number. makeChart puts header, grid and backdrop into one node group and attaches the
 * scroll to the grid's layer. Touches go to the scroll first, and release then looks for the frame
 * under the finger. They belong between makeChart and hideChart, while chartLayer_ is set.
 */
#include "paint/controls/ColorChart.h"

#include "paint/engine/ColorTable.h"

namespace quendrow {
namespace {

constexpr ScrollFeel kChartFeel{.rubberBand = 0.25, .flingDecay = 0.92};
constexpr int kHeaderHeight = 90;
constexpr int kColumns = 8;

constexpr Rank kBackdrop{1299, 1299};
constexpr Rank kChartLayer{1300, 1300};
constexpr Rank kSwatches{1301, 1501};
constexpr Rank kFrames{1302, 1301};
constexpr Rank kScrollBar{1800, 1801};
constexpr Rank kHeader{1900, 1901};
constexpr Rank kTitle{1901, 1902};
constexpr Rank kCloseMenu{1901, 1903};

struct ChartLayout {
    int firstX;
    int firstRowDrop; ///< Below the header.
    int step;
    float scale;
    double closeButtonX; ///< A fraction of the width.
};

constexpr PerDevice<ChartLayout> kLayouts{
    .phone = {.firstX = 43, .firstRowDrop = 40, .step = 79, .scale = 0.86f, .closeButtonX = 0.9},
    .phoneHD = {.firstX = 53, .firstRowDrop = 53, .step = 91, .scale = 1, .closeButtonX = 0.85},
    .pad = {.firstX = 53, .firstRowDrop = 53, .step = 91, .scale = 1, .closeButtonX = 0.85},
    .pad9 = {.firstX = 93, .firstRowDrop = 40, .step = 83, .scale = 0.86f, .closeButtonX = 0.85},
};

} // namespace

ColorChart::ColorChart(const Studio& studio, SharedTexture paintPattern)
    : studio_(studio), paintPattern_(std::move(paintPattern)),
      windowHeight_(studio.status.designHeight - studio.status.adHeight - kHeaderHeight),
      nodes_(studio.scene), scroll_(studio.scene, kChartFeel) {}

void ColorChart::makeChart(std::function<void()> onCloseButton) {
    const CommonS& scene = studio_.scene;
    addHeader(std::move(onCloseButton));
    chartLayer_ = &nodes_.add<Layer>(studio_.rank(kChartLayer), scene.size);
    addSwatches();
    scroll_.setRange(scrollRange(), studio_.rank(kScrollBar), 1);
    scroll_.attach(*chartLayer_);
    const Size window{scene.size.width, static_cast<float>(windowHeight_)};
    nodes_.add<Sprite>(studio_.rank(kBackdrop), scene.picture("bgmiddlemenu2.png", window)).anchor = {0, 0};
}

void ColorChart::hideChart() {
    // The scroll lets go of the layer before the group that holds it is cleared. The null pointer
    // then makes chartOpen false.
    scroll_.detach();
    nodes_.clear();
    chartLayer_ = nullptr;
}

std::optional<int> ColorChart::release(Point finger) {
    // The scroll's release stands first in the condition so that it runs even when the finger
    // lifts over the header.
    if (!scroll_.release() || finger.y >= windowHeight_)
        return std::nullopt;
    // The grid moves with its layer, so the finger has to be converted to the layer's coordinates
    // before it is compared with the frames.
    const Point point = chartLayer_->toLocal(finger);
    for (int i = 0; i < kColorCount; ++i)
        if (chartLayer_->childByTag(studio_.rank(kFrames.nth(i)).tag)->boundingBox().contains(point))
            return i + 1;
    return std::nullopt;
}

void ColorChart::addHeader(std::function<void()> onCloseButton) {
    const CommonS& scene = studio_.scene;
    const Point center(scene.size.width / 2, windowHeight_ + kHeaderHeight / 2);
    nodes_.add<Sprite>(studio_.rank(kHeader),
                       scene.picture("bgmiddlemenu2.png", {scene.size.width, kHeaderHeight}), center);
    nodes_.add<Sprite>(studio_.rank(kTitle),
                       scene.picture(studio_.sketchMode ? "colortext2.png" : "colortext1.png"), center);
    const Point closePlace(scene.size.width * kLayouts[studio_.status.platformType].closeButtonX, center.y);
    nodes_.add<Menu>(studio_.rank(kCloseMenu), scene.size)
        .add<Button>({}, scene.buttonPictures("btnx.png"), closePlace, 1, std::move(onCloseButton));
}

void ColorChart::addSwatches() {
    const ChartLayout& layout = kLayouts[studio_.status.platformType];
    const Picture frame = studio_.scene.picture("colorout.png");
    for (int i = 0; i < kColorCount; ++i) {
        const int row = i / kColumns;
        // Rows fill from left to right and go downwards from the header. On phoneHD, index 10 is
        // row 1, column 2: x is 53 + 2 * 91 = 235, and y is 53 + 91 = 144 below the header.
        const Point place(layout.firstX + i % kColumns * layout.step,
                          windowHeight_ - layout.firstRowDrop - row * layout.step);
        // release finds this frame again by the tag of the same rank, so both places must use
        // kFrames.nth(i).
        chartLayer_->add<Sprite>(studio_.rank(kFrames.nth(i)), frame, place, layout.scale);
        chartLayer_->add<Sprite>(studio_.rank(kSwatches.nth(i)), paintPattern_, place, layout.scale).tint =
            colorTable[i];
    }
}

ScrollRange ColorChart::scrollRange() const {
    // The division counts full rows only, so the number of colours must stay a multiple of
    // kColumns. With 192 colours there are 24 rows, which on phoneHD gives 24 * 91 + 10 = 2194.
    const int contentHeight = kColorCount / kColumns * kLayouts[studio_.status.platformType].step + 10;
    ScrollRange range{.scrollMax = contentHeight - windowHeight_, .trackLength = windowHeight_ - 8};
    range.thumbLength = thumbLengthFor(range.trackLength, contentHeight);
    // These are the thumb's centre positions at the two ends, each leaving a margin of 4. In a
    // window of 900 a thumb of 300 runs from 746 down to 154, a travel of 592, which is the track
    // of 892 less the thumb.
    range.thumbTopY = static_cast<int>(windowHeight_ - range.thumbLength * 0.5 - 4);
    range.thumbBottomY = static_cast<int>(range.thumbLength * 0.5 + 4);
    return range;
}

} // namespace quendrow
