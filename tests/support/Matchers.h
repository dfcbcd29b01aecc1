/*
 * Lets failed expectations print points, colours and images readably, and compares points with a
 * tolerance. Each PrintTo stands in the namespace of its type, where googletest finds it by
 * argument lookup.
 */
#pragma once

#include "platform/gfx/Image.h"
#include "platform/system/Geometry.h"

#include <gmock/gmock.h>

#include <ostream>

namespace glm {

inline void PrintTo(const quendrow::Point& p, std::ostream* out) {
    *out << '(' << p.x << ", " << p.y << ')';
}

} // namespace glm

namespace quendrow {

using testing::Contains;
using testing::Each;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

inline void PrintTo(const Rgb& c, std::ostream* out) {
    *out << "rgb(" << +c.r << ", " << +c.g << ", " << +c.b << ')';
}

inline void PrintTo(const Rgba& c, std::ostream* out) {
    *out << "rgba(" << +c.r << ", " << +c.g << ", " << +c.b << ", " << +c.a << ')';
}

inline void PrintTo(const Image& image, std::ostream* out) {
    *out << image.width << " x " << image.height << " image";
}

/// A point, give or take the error of single precision.
MATCHER_P2(IsAt, x, y, "") {
    // The distance counts, not each axis: 0.008 off in both is 0.0113 and fails.
    return glm::distance(arg, Point(x, y)) < 0.01f;
}

} // namespace quendrow
