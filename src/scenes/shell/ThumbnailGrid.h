#pragma once

#include "app/Device.h"
#include "platform/system/Geometry.h"

namespace quendrow {

/// What the three-column grids of the picture list and the gallery have in common.
struct ThumbnailGrid {
    static constexpr int kColumns = 3;

    int firstColumnX;
    int columnStep;
    const char* framePicture;
    Size highlight;  ///< The dark patch over a pressed thumbnail.
    int touchMargin; ///< The dead strip above the bottom bar.

    constexpr int columnX(int index) const { return firstColumnX + index % kColumns * columnStep; }
};

constexpr PerDevice<ThumbnailGrid> kThumbnailGrids{
    .phone = {110, 210, "frame.png", {180, 188}, 10},
    .phoneHD = {135, 235, "frame5.png", {200, 256}, 10},
    .pad = {143, 230, "frame52.png", {200, 245}, 8},
    .pad9 = {152, 230, "frame.png", {180, 188}, 8},
};

} // namespace quendrow
