/*
 * Sends each touch to the zoom, the chart, the colour row or the stroke. Zoom mode is asked first
 * and takes the touches whole; otherwise the lock can drop them, and an open chart comes before
 * painting. The slot noted in `began` is matched with the one under the finger in `ended`.
 */
#include "scenes/painting/TouchRouting.h"

namespace quendrow {

void TouchRouting::began(Touches touches) {
    if (zoom_.zoomMode())
        return zoom_.setFingersDown(touches, true);
    const Touch* touch = paintingFinger(touches);
    if (!touch)
        return;
    const Point location = touch->location;
    // Cleared before the chart can take the touch, so a slot from an earlier touch is not left
    // over. Zero means no slot.
    touchedSlot_ = 0;
    if (controls_.chart().chartOpen())
        return controls_.chart().press(location);

    touchedSlot_ = controls_.colorRow().slotAt(location);
    if (engine_.strokeActive() || !isInCanvasWindow(location) || controls_.popUpCovers(location))
        return;
    controls_.closePopUps();
    engine_.beginStroke(engine_.canvasLayer().toLocal(location));
}

void TouchRouting::moved(Touches touches) {
    if (zoom_.zoomMode())
        return zoom_.move(touches);
    const Touch* touch = paintingFinger(touches);
    if (!touch)
        return;
    if (controls_.chart().chartOpen())
        controls_.chart().move(touch->location);
    else
        engine_.addStrokePoint(engine_.canvasLayer().toLocal(touch->location));
}

void TouchRouting::ended(Touches touches) {
    if (zoom_.zoomMode())
        return zoom_.setFingersDown(touches, false);
    const Touch* touch = paintingFinger(touches);
    if (!touch)
        return;
    if (controls_.chart().chartOpen()) {
        if (const auto chartPick = controls_.chart().release(touch->location))
            controls_.pickFromChart(*chartPick);
        return;
    }
    // Pressing slot 2 and letting go on slot 3 reports 2 and 3. A stroke that started on the
    // canvas and ends over the row has 0 as its first slot and picks nothing.
    if (const int slot = controls_.colorRow().slotAt(touch->location); slot != 0 && touchedSlot_ != 0)
        controls_.releaseOnSlot(touchedSlot_, slot);
    engine_.endStroke();
}

const Touch* TouchRouting::paintingFinger(Touches touches) const {
    return touchesLocked ? nullptr : firstFinger(touches);
}

bool TouchRouting::isInCanvasWindow(Point onScreen) const {
    // Compared in whole canvas pixels, so that a pixel that is partly in the window can be painted.
    const auto pixelAt = [this](Point point) { return glm::ivec2(engine_.canvasLayer().toLocal(point)); };
    const CanvasGeometry& canvas = engine_.geometry();
    const glm::ivec2 low = pixelAt({canvas.canvasLeft, canvas.canvasBottom});
    const glm::ivec2 high = pixelAt({canvas.canvasRight, canvas.canvasTop});
    const glm::ivec2 pixel = pixelAt(onScreen);
    // Both ends count. With the left edge at canvas x 10.6, `low.x` is 10, so a touch at 10.2
    // still passes.
    return pixel.x >= low.x && pixel.x <= high.x && pixel.y >= low.y && pixel.y <= high.y;
}

} // namespace quendrow
