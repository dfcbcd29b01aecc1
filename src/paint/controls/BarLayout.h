#pragma once

#include "paint/controls/Studio.h"

namespace quendrow {

/// The button bar lies along the bottom edge, and the tool bar fills the band from there up to the canvas.
inline float buttonBarHeight(const Studio& studio) {
    constexpr PerDevice<float> kHeights{.phone = 90, .phoneHD = 120, .pad = 60, .pad9 = 50};
    return kHeights[studio.status.platformType];
}

inline float toolBarCenterY(const Studio& studio) {
    return (buttonBarHeight(studio) + studio.barsTop()) / 2;
}

} // namespace quendrow
