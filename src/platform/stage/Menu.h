#pragma once

#include "platform/stage/Sprite.h"

namespace quendrow {

struct ButtonPictures {
    Picture normal;
    Picture pressed; ///< Stretched to the normal picture's size.
};

/// A picture that fires when a finger is lifted on it. It works as a child of a `Menu`.
class Button : public Node {
public:
    Button(ButtonPictures pictures, Point at, float scaledBy, std::function<void()> onTap);

    void setPictures(ButtonPictures pictures);
    void setPressed(bool pressed);
    void fire() const { onTap_(); }

private:
    Sprite& normal_;
    Sprite& pressed_;
    std::function<void()> onTap_;
};

/// A layer of buttons. It is offered touches before the scene is, and follows one finger at a time.
class Menu : public Layer {
public:
    using Layer::Layer;

    bool enabled = true;

    bool takesTouches() const { return enabled && isShown(); }
    /// The first visible button under a point of the screen.
    Button* buttonAt(Point onScreen) const;
};

} // namespace quendrow
