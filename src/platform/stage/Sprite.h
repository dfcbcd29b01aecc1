#pragma once

#include "platform/stage/Node.h"

namespace quendrow {

/// What a sprite shows: a texture or a part of one. Without a texture it shows nothing.
struct Picture {
    /// The whole texture.
    Picture(SharedTexture whole = nullptr);
    /// A part, in pixels with rows counted from the top.
    Picture(SharedTexture whole, Rect part) : texture(std::move(whole)), source(part) {}

    SharedTexture texture;
    Rect source;
};

/// A node that shows a picture, and has its size.
class Sprite : public Node {
public:
    explicit Sprite(Picture picture, Point at = {0, 0}, float scaledBy = 1);

    Filter filter = Filter::Linear;
    Rgb tint = kWhite;

    void setPicture(Picture picture);
    const SharedTexture& texture() const { return picture_.texture; }

protected:
    void draw(Renderer& renderer, const Surface& surface, const Transform& toSurface) const override;
    /// A large picture must not stay in memory beside the one that replaces it.
    void onRemoved() override { picture_.texture.reset(); }

private:
    Picture picture_;
};

} // namespace quendrow
