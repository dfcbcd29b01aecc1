/*
 * Turns raw finger positions into a smooth curve. add() collects positions, and calcSmoothPoints()
 * joins the midpoints between them with quadratic Bézier curves, then keeps the last two positions
 * so that the next call goes on where this one ended. bridgeGaps() stands apart and works on any
 * list of points.
 */
#include "paint/engine/StrokePath.h"

#include <glm/common.hpp>

#include <algorithm>
#include <cmath>

namespace quendrow {
namespace {

constexpr float kShortestStep = 1.5f;
constexpr float kFewestSteps = 32;
constexpr float kMostSteps = 128;
/// Far beyond any screen, and near enough for every pixel number to fit an int.
constexpr float kFurthest = 100'000;

Point midpoint(Point a, Point b) {
    return (a + b) * 0.5f;
}

void appendCurve(std::vector<Point>& points, Point from, Point control, Point to) {
    // One step for every two units between the ends, within limits: 100 apart gives 50 steps, 20
    // apart gives 32 and 400 apart gives 128.
    const auto steps = static_cast<int>(std::clamp(0.5f * glm::distance(from, to), kFewestSteps, kMostSteps));
    const auto dt = static_cast<float>(1.0 / steps);
    float t = 0;
    for (int i = 0; i < steps; ++i, t += dt)
        points.push_back((1 - t) * (1 - t) * from + 2 * (1 - t) * t * control + t * t * to);
    // Added exactly, since t gathers rounding errors on its way to 1.
    points.push_back(to);
}

} // namespace

void StrokePath::add(Point q) {
    const Point lastPoint = strokePoints_.back();
    if (glm::distance(lastPoint, q) > kShortestStep)
        strokePoints_.push_back(glm::clamp(q, -kFurthest, kFurthest));
}

std::vector<Point> StrokePath::calcSmoothPoints() {
    std::vector<Point> points;
    // Needs three positions, so nothing comes out until add() has kept one. The start is stored
    // twice, which makes the first curve begin at the start itself.
    for (std::size_t i = 2; i < strokePoints_.size(); ++i) {
        const Point control = strokePoints_[i - 1];
        appendCurve(points, midpoint(strokePoints_[i - 2], control), control,
                    midpoint(control, strokePoints_[i]));
    }
    strokePoints_.erase(strokePoints_.begin(), strokePoints_.end() - 2);
    return points;
}

std::vector<Point> bridgeGaps(std::span<const Point> points, float longestGap) {
    std::vector<Point> bridged;
    for (const Point to : points) {
        const Point from = bridged.empty() ? to : bridged.back();
        // A distance of 10 with a longest gap of 4 gives 3 pieces, so two points go in between.
        // The first point is measured against itself and gets none. The gap must be above 0.
        const auto pieces = static_cast<int>(std::ceil(glm::distance(from, to) / longestGap));
        for (int i = 1; i < pieces; ++i)
            bridged.push_back(from + (to - from) * (static_cast<float>(i) / pieces));
        bridged.push_back(to);
    }
    return bridged;
}

} // namespace quendrow
