#pragma once

#include "paint/controls/Studio.h"
#include "platform/stage/NodeGroup.h"
#include "scenes/shell/KineticScroll.h"

namespace quendrow {

/// The scrolling grid of all 192 colours, which covers the screen below the banner while it is open.
class ColorChart {
public:
    ColorChart(const Studio& studio, SharedTexture paintPattern);

    bool chartOpen() const { return chartLayer_ != nullptr; }
    /// Builds the chart, scrolled to the top.
    void makeChart(std::function<void()> onCloseButton);
    void hideChart();

    void press(Point finger) { scroll_.press(finger); }
    void move(Point finger) { scroll_.move(finger); }
    /// The number, from 1, of the colour that was tapped, if one was.
    std::optional<int> release(Point finger);
    void cTouchAnimated() { scroll_.touchAnimated(); }

private:
    void addHeader(std::function<void()> onCloseButton);
    void addSwatches();
    ScrollRange scrollRange() const;

    Studio studio_;
    SharedTexture paintPattern_;
    int windowHeight_; // From the bottom of the screen up to the header.
    NodeGroup nodes_;
    KineticScroll scroll_;
    Layer* chartLayer_ = nullptr;
};

} // namespace quendrow
