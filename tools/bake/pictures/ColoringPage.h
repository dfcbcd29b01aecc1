#pragma once

#include "pictures/LineArt.h"

#include <stdexcept>

namespace quendrow::bake {

struct RegionSeed {
    int region = 0;
    /// In seed space.
    Cell position;
};

/// Line art with seeds that label it on every device class: each visible piece of a region holds a
/// seed, and each seed lands in its own region or off the canvas.
struct ColoringPage {
    LineArt art;
    std::vector<RegionSeed> seeds;
};

/// A drawing has too many regions, or a line so thin that two of them run together on some device class.
struct LabelError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// Throws LabelError.
ColoringPage makeColoringPage(Ink ink);

} // namespace quendrow::bake
