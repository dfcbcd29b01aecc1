/*
 * Builds the matrix that places a pivoted shape, and measures the upright rectangle which such a
 * matrix makes of an area.
 */
#include "platform/system/Geometry.h"

#include <glm/common.hpp>
#include <glm/trigonometric.hpp>
#define GLM_ENABLE_EXPERIMENTAL
#include <glm/gtx/matrix_transform_2d.hpp>

#include <initializer_list>

namespace quendrow {

Transform placeAt(Point position, Point pivot, Point scale, float degrees) {
    // Each glm call multiplies on the right, so the last one acts first on a point. With position
    // 10, pivot 2, scale 3 and no turn, x = 5 lands at (5 - 2) * 3 + 10 = 19.
    Transform transform = glm::translate(Transform(1), position);
    if (degrees != 0)
        transform = glm::rotate(transform, glm::radians(-degrees));
    return glm::translate(glm::scale(transform, scale), -pivot);
}

Rect boundsOf(const Transform& transform, Size size) {
    Point low = transformed(transform, {0, 0});
    Point high = low;
    // A turn or a negative factor can make any corner the outermost, so all four are compared.
    for (const Point corner : {Point{size.width, 0}, Point{0, size.height}, Point{size.width, size.height}}) {
        const Point p = transformed(transform, corner);
        low = glm::min(low, p);
        high = glm::max(high, p);
    }
    return {low.x, low.y, high.x - low.x, high.y - low.y};
}

} // namespace quendrow
