#pragma once

#include <glm/geometric.hpp>
#include <glm/mat3x3.hpp>
#include <glm/vec2.hpp>

namespace quendrow {

/// A place or a pair of factors. On the stage the origin is at the bottom left.
using Point = glm::vec2;

/// An affine map of the plane.
using Transform = glm::mat3;

struct Size {
    float width = 0;
    float height = 0;
};

struct Rect {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;

    /// The edges count as inside.
    bool contains(Point p) const { return p.x >= x && p.x <= x + width && p.y >= y && p.y <= y + height; }
};

/// Scales about `pivot`, turns clockwise about it and then puts it at `position`.
Transform placeAt(Point position, Point pivot, Point scale, float degrees = 0);

inline Point transformed(const Transform& transform, Point p) {
    return {transform * glm::vec3(p, 1)};
}

/// The upright rectangle round a transformed area whose corner is at the origin.
Rect boundsOf(const Transform& transform, Size size);

} // namespace quendrow
