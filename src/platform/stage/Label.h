/*
 * Shows a line of text as a sprite, with a white picture from the typeface that the tint colours.
 */
#pragma once

#include "platform/gfx/Typeface.h"
#include "platform/stage/Sprite.h"

namespace quendrow {

struct TextStyle {
    // Each label copies the style but not the typeface, which must outlive it.
    Typeface& typeface;
    int size;
    Rgb color;
};

/// One line of text, as large as the text is.
class Label : public Sprite {
public:
    Label(std::string text, const TextStyle& style, Point at) : Sprite({}, at), style_(style) {
        tint = style.color;
        setText(std::move(text));
    }

    const std::string& text() const { return text_; }

    void setText(std::string text) {
        text_ = std::move(text);
        // Every call renders a new texture, even for the same text.
        setPicture(style_.typeface.render(text_, style_.size));
    }

private:
    TextStyle style_;
    std::string text_;
};

} // namespace quendrow
