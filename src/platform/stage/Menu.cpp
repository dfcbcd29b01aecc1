/*
 * Builds a button from two child sprites, one shown at a time, and finds the button under a point
 * for a menu.
 */
#include "platform/stage/Menu.h"

namespace quendrow {

Button::Button(ButtonPictures pictures, Point at, float scaledBy, std::function<void()> onTap)
    : normal_(add<Sprite>({}, Picture())), pressed_(add<Sprite>({}, Picture())), onTap_(std::move(onTap)) {
    position = at;
    scale = Point(scaledBy);
    // Both pictures start from the button's bottom-left corner.
    normal_.anchor = pressed_.anchor = {0, 0};
    setPictures(std::move(pictures));
    setPressed(false);
}

void Button::setPictures(ButtonPictures pictures) {
    normal_.setPicture(std::move(pictures.normal));
    pressed_.setPicture(std::move(pictures.pressed));
    // The normal picture sets the tappable size. A pressed picture 80 wide beside a normal one 100
    // wide is scaled by 1.25; without a texture there is no size to divide by.
    size = normal_.size;
    if (pressed_.texture())
        pressed_.scale = {size.width / pressed_.size.width, size.height / pressed_.size.height};
}

void Button::setPressed(bool pressed) {
    normal_.visible = !pressed;
    pressed_.visible = pressed;
}

Button* Menu::buttonAt(Point onScreen) const {
    // Bounding boxes are in the menu's coordinates, so the point is brought there first. Only
    // direct children are tested, in drawing order, and the first hit wins.
    const Point point = toLocal(onScreen);
    for (const auto& child : children()) {
        auto* button = dynamic_cast<Button*>(child.get());
        if (button && button->visible && button->boundingBox().contains(point))
            return button;
    }
    return nullptr;
}

} // namespace quendrow
