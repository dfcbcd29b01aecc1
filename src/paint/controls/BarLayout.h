#pragma once

#include "paint/controls/Easel.h"

namespace quendrow {

/// The button bar lies along the bottom edge, and the tool bar fills the band from there up to the canvas.
inline float buttonBarHeight(const Easel& easel) {
    constexpr PerDevice<float> kHeights{.phone = 90, .phoneHD = 120, .pad = 60, .pad9 = 50};
    return kHeights[easel.status.platformType];
}

inline float toolBarCenterY(const Easel& easel) {
    return (buttonBarHeight(easel) + easel.barsTop()) / 2;
}

} // namespace quendrow
