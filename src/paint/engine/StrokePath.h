#pragma once

#include "platform/system/Geometry.h"

#include <span>
#include <vector>

namespace quendrow {

/// The way a finger takes, handed out piece by piece as a smooth curve.
class StrokePath {
public:
    explicit StrokePath(Point start) : strokePoints_{start, start} {}

    /// A point too close to the last one is dropped.
    void add(Point q);

    /// Closely spaced points along what is new since the last call. The curve runs from the middle of one
    /// step of the finger to the middle of the next, so it always ends half a step behind the finger.
    std::vector<Point> calcSmoothPoints();

private:
    std::vector<Point> strokePoints_; // Never fewer than two.
};

/// The same points, with more put evenly between any two that are further apart than `longestGap`.
std::vector<Point> bridgeGaps(std::span<const Point> points, float longestGap);

} // namespace quendrow
