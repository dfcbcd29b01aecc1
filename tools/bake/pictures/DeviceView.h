#pragma once

#include "pictures/Grid.h"

#include <array>

namespace quendrow::bake {

inline constexpr int kPageWidth = 768;
inline constexpr int kPageHeight = 983;

/// Seeds are written in the coordinates of the page scaled to this size.
inline constexpr int kSeedSpaceWidth = 750;
inline constexpr int kSeedSpaceHeight = 960;

/// How one device class crops and resamples a page, and where it puts a seed. The arithmetic is the
/// colouring scene's, rounding for rounding.
struct DeviceView {
    const char* name;
    int canvasWidth;
    int canvasHeight;
    int firstRow;
    int rowCount;
    /// Seed space to canvas: stretch, move up, then shrink.
    double seedStretchX = 1;
    double seedStretchY = 1;
    double seedShrink = 1;

    /// The line pixels of the canvas, given those of the page.
    Mask resample(const Mask& pageLines) const;
    /// The page pixel that weighs most in a canvas pixel.
    Cell nearestOnPage(Cell canvas) const;
    /// The page pixels that are blended over a canvas pixel on screen.
    std::array<Cell, 4> shownOver(Cell canvas) const;
    /// Where a seed lands, which may be off the canvas.
    Cell place(Cell seed) const;
};

/// Tightest crop first: a seed chosen for it usually serves all the others.
inline constexpr std::array<DeviceView, 4> kDeviceViews{{
    {.name = "Phone",
     .canvasWidth = 640,
     .canvasHeight = 670,
     .firstRow = 90,
     .rowCount = 804,
     .seedStretchX = 1.024,
     .seedStretchY = 1.02395833333,
     .seedShrink = 0.8333},
    {.name = "Pad9",
     .canvasWidth = 768,
     .canvasHeight = 804,
     .firstRow = 90,
     .rowCount = 804,
     .seedStretchX = 1.024,
     .seedStretchY = 1.02395833333},
    {.name = "Pad", .canvasWidth = 750, .canvasHeight = 920, .firstRow = 22, .rowCount = 940},
    {.name = "PhoneHD", .canvasWidth = 750, .canvasHeight = 960, .firstRow = 0, .rowCount = 983},
}};

} // namespace quendrow::bake
