#pragma once

#include "pictures/Grid.h"

namespace quendrow::bake {

/// The 4-connected areas between lines, numbered from 1 in reading order. Line pixels hold 0.
struct Areas {
    Grid<int> ids;
    int count = 0;
};

Areas areasBetween(const Mask& lines);

/// The pixels whose whole disc of `radius` lies in `mask`. The picture's edge wears nothing away.
Mask eroded(const Mask& mask, int radius);

/// For each pixel, the steps along rows and columns to the nearest line or off the picture.
Grid<int> clearance(const Mask& lines);

} // namespace quendrow::bake
