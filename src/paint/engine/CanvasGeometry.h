#pragma once

#include "app/Device.h"
#include "paint/engine/PixelBox.h"
#include "platform/system/Geometry.h"

#include <optional>

namespace quendrow {

/// Where the canvas lies on one device. In the canvas layer's coordinates one unit is one canvas pixel,
/// however far the layer is zoomed.
struct CanvasGeometry {
    explicit CanvasGeometry(const Device& device);

    int canvasWidth;
    int canvasHeight;
    int canvasBottomOffset; ///< The y of the canvas's bottom edge in the canvas layer.
    int canvasCenterX;
    int canvasCenterY;

    /// The band of the scene that takes touches for the canvas, edges included.
    int canvasTop;
    int canvasBottom;
    int canvasLeft = 0;
    int canvasRight;

    PixelBox bounds() const { return PixelBox::at({0, 0}, canvasWidth, canvasHeight); }
    Point center() const { return {canvasCenterX, canvasCenterY}; }
    /// The middle of a box in the canvas layer.
    Point centerOf(const PixelBox& box) const {
        return cornerOf(box) + Point(box.width() * 0.5f, canvasBottomOffset - box.height() * 0.5f);
    }

    /// How far below the canvas's top edge a y of the canvas layer is.
    float rowOf(float y) const { return static_cast<float>(canvasBottomOffset + canvasHeight) - y; }
    /// The pixel of a touch-down, or nothing when it is off the canvas.
    std::optional<Cell> cellAt(Point q) const;
    /// The top-left corner of a box in a render target, whose origin is the canvas's bottom-left corner.
    Point cornerOf(const PixelBox& box) const { return {box.minX, canvasHeight - box.minRow}; }
};

} // namespace quendrow
