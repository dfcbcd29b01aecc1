/*
 * Moves pixels between page, canvas and seed space for one device class, leaving the geometry to
 * shared mapping functions and keeping no state beyond the class itself.
 */
#include "pictures/DeviceView.h"

namespace quendrow::bake {

Mask DeviceView::resample(const Mask& pageLines) const {
    const PictureFormat& format = kPictureFormats[type];
    Mask lines(format.canvasWidth, format.canvasHeight);
    resampleLines(
        format,
        [&](int x, int y) {
            return pageLines[{x, y}];
        },
        [&](int x, int y) {
            lines[{x, y}] = true;
        });
    return lines;
}

Cell DeviceView::nearestOnPage(Cell canvas) const {
    const PictureFormat& format = kPictureFormats[type];
    const glm::ivec2 nearest = pixelsAround(format, canvasToArt(format, {canvas.x, canvas.y}) + 0.5f).first;
    return {nearest.x, nearest.y};
}

std::array<Cell, 4> DeviceView::shownOver(Cell canvas) const {
    const PictureFormat& format = kPictureFormats[type];
    // The first half moves to the canvas pixel's centre; the second is taken off because page
    // pixel centres also lie half a unit in from their corners.
    const auto [first, last] =
        pixelsAround(format, canvasToArt(format, Point(canvas.x, canvas.y) + 0.5f) - 0.5f);
    return {{{first.x, first.y}, {last.x, first.y}, {first.x, last.y}, {last.x, last.y}}};
}

Cell DeviceView::place(Cell seed) const {
    const glm::ivec2 pixel(seedToCanvas({seed.x, seed.y}, type));
    return {pixel.x, pixel.y};
}

} // namespace quendrow::bake
