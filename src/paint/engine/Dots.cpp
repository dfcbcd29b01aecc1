#include "paint/engine/Dots.h"

#include <glm/common.hpp>

#include <cmath>

namespace quendrow {
namespace {

constexpr int kFullAlpha = 255;
constexpr int kDirtyMargin = 5;
/// How much of a stamp is kept beyond the canvas: it may land a pixel aside, and is filtered.
constexpr int kStampMargin = 3;

/// Toward zero, not downward: near the left and top edges that shifts a dot by a pixel.
Cell truncated(Point p) {
    return {static_cast<int>(p.x), static_cast<int>(p.y)};
}

/// Updates a pixel's `strokeAlpha` for one more dot, and gives its alpha in the stamp, which was `shown`.
/// That is above `kFullAlpha` once the pixel has overflowed.
int addDot(AlphaRule rule, float dotGain, int tipAlpha, int& strokeAlpha, int shown) {
    if (rule == AlphaRule::Opaque)
        return kFullAlpha;
    if (rule == AlphaRule::Strongest)
        return strokeAlpha < tipAlpha ? strokeAlpha = tipAlpha : shown;

    const int gained = static_cast<int>(static_cast<float>(strokeAlpha + tipAlpha) * dotGain);
    const int alpha = strokeAlpha == 0 ? tipAlpha : strokeAlpha + gained;
    strokeAlpha = std::min(alpha, kFullAlpha);
    return alpha;
}

/// Gathers dots in a box of the canvas, and makes one stamp of them.
class DotSheet {
public:
    DotSheet(Trail& trail, const Tip& tip, const Ink& ink, const PixelBox& box)
        : trail_(trail), tip_(tip), ink_(ink), box_(box),
          kept_(box.clippedTo(trail.geometry.bounds().grownBy(kStampMargin))),
          alphas_(kept_.width(), kept_.height()), regions_(alphas_) {}

    /// Presses the tip with its top-left corner on a pixel of the canvas, which is `inBox` in the box.
    void press(Cell onCanvas, Cell inBox) {
        const Cell onSheet{box_.minX + inBox.x, box_.minRow + inBox.row};
        const PixelBox part = PixelBox::at({0, 0}, tip_.dotSize(), tip_.dotSize())
                                  .clippedTo(trail_.geometry.bounds().relativeTo(onCanvas))
                                  .clippedTo(kept_.relativeTo(onSheet));
        const Cell inKept{onSheet.x - kept_.minX, onSheet.row - kept_.minRow};
        for (int row = part.minRow; row <= part.maxRow && part.width() > 0; ++row)
            pressRow({part.minX, row}, part.width(), onCanvas, inKept);
    }

    /// The stamp, with the middle of the box at a point of the canvas layer.
    std::optional<Stamp> finish(Point center) const {
        if (std::ranges::all_of(alphas_.cells(), [](int alpha) { return alpha == 0; }))
            return std::nullopt;
        Image image(kept_.width(), kept_.height());
        std::ranges::transform(
            alphas_.cells(), regions_.cells(), image.pixels.begin(), [&](int alpha, int id) {
                return alpha == 0 ? kTransparent : withAlpha(ink_.colorOf(id), std::min(alpha, kFullAlpha));
            });
        return Stamp{std::move(image), placementAt(center)};
    }

private:
    /// `length` pixels of the tip from `first` on. The last two are where the tip's corner lies.
    void pressRow(Cell first, int length, Cell onCanvas, Cell inKept) {
        const auto rowOf = [&](auto& map, Cell corner = {}) {
            return map.row(corner.row + first.row).subspan(corner.x + first.x, length);
        };
        const auto mask = rowOf(tip_.dotMask);
        const auto tipAlphas = rowOf(tip_.dotAlpha);
        const auto regionMap = rowOf(ink_.regionMap, onCanvas);
        const auto strokeAlphas = rowOf(trail_.strokeAlphaMap, onCanvas);
        const auto alphas = rowOf(alphas_, inKept);
        const auto regions = rowOf(regions_, inKept);
        const AlphaRule rule = ink_.alpha;
        const float dotGain = tip_.rules.dotGain;
        const std::optional<int> region = ink_.region;

        for (int i = 0; i < length; ++i) {
            const bool frozen = rule == AlphaRule::BuildUpToFull && alphas[i] > kFullAlpha;
            if (frozen || mask[i] == 0 || (region && regionMap[i] != *region))
                continue;
            alphas[i] = addDot(rule, dotGain, tipAlphas[i], strokeAlphas[i], alphas[i]);
            regions[i] = regionMap[i];
        }
        if (trail_.sketchStrokeMap) {
            const auto core = rowOf(tip_.pencilLineMask);
            const auto line = rowOf(*trail_.sketchStrokeMap, onCanvas);
            for (int i = 0; i < length; ++i)
                line[i] |= core[i] & mask[i];
        }
    }

    Placement placementAt(Point center) const {
        const Point corner{center.x - box_.width() * 0.5f + (kept_.minX - box_.minX),
                           center.y - trail_.geometry.canvasBottomOffset + box_.height() * 0.5f -
                               (kept_.minRow - box_.minRow)};
        if (ink_.alpha == AlphaRule::Opaque)
            return {.position = corner, .anchor = kTopLeftAnchor};
        // Rounded here as the filter would, because exactly between two pixels a driver may pick either.
        return {.position = {std::floor(corner.x + 0.5f), std::ceil(corner.y - 0.5f)},
                .anchor = kTopLeftAnchor,
                .filter = Filter::Nearest,
                .blend = Blend::Saturate};
    }

    Trail& trail_;
    const Tip& tip_;
    const Ink& ink_;
    PixelBox box_;
    PixelBox kept_; // The part of the box that can show on the canvas, which the two maps cover.
    PixelMap alphas_;
    PixelMap regions_;
};

bool isTooClose(Point dot, Point lastDot, const DotRules& rules, Random& random) {
    const float spacing = rules.dotSpacing + (rules.spacingRange > 0 ? random.below(rules.spacingRange) : 0);
    return std::abs(dot.x - lastDot.x) <= spacing && std::abs(dot.y - lastDot.y) <= spacing;
}

} // namespace

std::optional<Stamp> drawDot(Trail& trail, const Tip& tip, const Ink& ink, Point point) {
    // The y is truncated before it becomes a row and not after, as in `drawDots`: mostly one row lower.
    trail.lastDot = {point.x, trail.geometry.rowOf(std::trunc(point.y))};
    const PixelBox box = PixelBox::around(truncated(trail.lastDot), tip.dotRadius);
    trail.dirtyBox = box.grownBy(kDirtyMargin).clippedTo(trail.geometry.bounds());

    DotSheet sheet(trail, tip, ink, box);
    sheet.press({box.minX, box.minRow}, {0, 0});
    return sheet.finish(point);
}

std::optional<Stamp> drawDots(Trail& trail, const Tip& tip, const Ink& ink, std::span<const Point> points,
                              Random& random) {
    if (points.empty())
        return std::nullopt;
    Point lowest = points.front();
    Point highest = points.front();
    for (const Point point : points) {
        lowest = glm::min(lowest, point);
        highest = glm::max(highest, point);
    }
    const Point first{lowest.x, trail.geometry.rowOf(highest.y)};
    const Point last{highest.x, trail.geometry.rowOf(lowest.y)};
    const auto radius = static_cast<float>(tip.dotRadius);

    const Cell from = truncated(first - (radius + kDirtyMargin));
    const Cell to = truncated(last + (radius + kDirtyMargin));
    trail.dirtyBox =
        trail.dirtyBox.joinedWith({from.x, to.x, from.row, to.row}).clippedTo(trail.geometry.bounds());

    const Cell corner = truncated(first - radius);
    const PixelBox box = PixelBox::at(corner, truncated(last).x - truncated(first).x + tip.dotSize(),
                                      truncated(last).row - truncated(first).row + tip.dotSize());
    // Near the left and top edges dots show up to two pixels aside. A sketch line must not, or its core would
    // be laid bare and fills would leave a white rim there.
    const bool pinned = trail.sketchStrokeMap.has_value();
    DotSheet sheet(trail, tip, ink, box);
    for (const Point point : points) {
        const float row = trail.geometry.rowOf(point.y);
        const Point dot{point.x, row >= 0 ? std::trunc(row) : row};
        if (isTooClose(dot, trail.lastDot, tip.rules, random))
            continue;
        trail.lastDot = dot;
        const Cell onCanvas = truncated(dot - radius);
        sheet.press(onCanvas, pinned ? Cell{onCanvas.x - corner.x, onCanvas.row - corner.row}
                                     : truncated(dot - Point(corner.x, corner.row) - radius));
    }
    return sheet.finish(pinned ? trail.geometry.centerOf(box) : (lowest + highest) * 0.5f);
}

} // namespace quendrow
