#pragma once

#include "app/Device.h"
#include "platform/system/Geometry.h"

namespace quendrow {

/// The gallery's measures on one device class, in design units.
struct GalleryLayout {
    int barHeight; ///< Of the top bar and of the bottom bar.
    float buttonScale;
    int titleFontSize;
    int dateFontSize;
    double dayLabelX; ///< As a fraction of the design width.
    int rowStep;      ///< Negative, because the grid grows downwards.
    Point tickBox;    ///< The box round a thumbnail in whose top-right corner the tick sits.
    int viewerPitch;  ///< From one full-size picture's centre to the next.
};

constexpr PerDevice<GalleryLayout> kGalleryLayouts{
    .phone = {90, 0.86f, 40, 40, 0.03, -230, {192, 200}, 720},
    .phoneHD = {120, 1.1f, 45, 40, 0.03, -290, {212, 268}, 830},
    .pad = {70, 0.68f, 45, 40, 0.03, -280, {212, 257}, 800},
    .pad9 = {70, 0.68f, 35, 35, 0.055, -230, {192, 200}, 818},
};

} // namespace quendrow
