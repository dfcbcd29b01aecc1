/*
 * Derives the canvas's place from the device's format, and maps touches to pixels. The centre and
 * edges are worked out from the width, height and bottom offset, so those must stay declared
 * first.
 */
#include "paint/engine/CanvasGeometry.h"

#include "app/PictureFormat.h"

#include <cmath>

namespace quendrow {

// On every class the canvas hangs from the bottom edge of the banner.
CanvasGeometry::CanvasGeometry(const Device& device)
    : canvasWidth(kPictureFormats[device.platformType].canvasWidth),
      canvasHeight(kPictureFormats[device.platformType].canvasHeight),
      canvasBottomOffset(device.designHeight - device.adHeight - canvasHeight),
      canvasCenterX(canvasWidth / 2), canvasCenterY(canvasBottomOffset + canvasHeight / 2),
      canvasTop(canvasBottomOffset + canvasHeight - 1), canvasBottom(canvasBottomOffset),
      canvasRight(canvasWidth - 1) {}

// With an offset of 100 and a height of 400, y 470.8 truncates to 470 and gives row 30. An x of
// -0.4 truncates to zero and still counts as column 0.
std::optional<Cell> CanvasGeometry::cellAt(Point q) const {
    const float x = std::trunc(q.x);
    const float row = rowOf(std::trunc(q.y));
    if (x >= 0 && x < canvasWidth && row >= 0 && row < canvasHeight)
        return Cell{static_cast<int>(x), static_cast<int>(row)};
    return std::nullopt;
}

} // namespace quendrow
