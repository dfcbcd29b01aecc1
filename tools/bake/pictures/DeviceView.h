#pragma once

#include "app/PageMapping.h"
#include "pictures/Grid.h"

#include <array>

namespace quendrow::bake {

/// What one device class makes of a page, by the app's own rules.
struct DeviceView {
    const char* name;
    PlatformType type;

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
    {"Phone", PlatformType::Phone},
    {"Pad9", PlatformType::Pad9},
    {"Pad", PlatformType::Pad},
    {"PhoneHD", PlatformType::PhoneHD},
}};

} // namespace quendrow::bake
