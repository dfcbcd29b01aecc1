#pragma once

#include "paint/controls/Studio.h"

namespace quendrow {

/// The row of buttons along the bottom edge of a painting scene.
class ButtonBar {
public:
    explicit ButtonBar(const Studio& studio);

    /// Adds a button at the next free place from the left.
    Button& add(ButtonPictures pictures, std::function<void()> onTap, Rank rank = {});
    void addEraser(std::function<void()> onTap);

    /// The eraser's button is a little larger while the eraser is on.
    void setEraserScale(bool on);

    Menu& menu() { return buttonMenu_; }

private:
    Studio studio_;
    Menu& buttonMenu_;
    Button* eraserButton_ = nullptr;
};

} // namespace quendrow
