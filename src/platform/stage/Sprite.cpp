/*
 * Keeps a sprite's size equal to the part of the texture that it shows, and passes that part to
 * the renderer with the node's transform, tint and opacity.
 */
#include "platform/stage/Sprite.h"

namespace quendrow {

Picture::Picture(SharedTexture whole) : texture(std::move(whole)) {
    if (texture)
        source = {0, 0, texture->size().width, texture->size().height};
}

Sprite::Sprite(Picture picture, Point at, float scaledBy) {
    setPicture(std::move(picture));
    position = at;
    scale = Point(scaledBy);
}

// Size and picture must change together, so the constructor comes through here too.
void Sprite::setPicture(Picture picture) {
    picture_ = std::move(picture);
    size = {picture_.source.width, picture_.source.height};
}

void Sprite::draw(Renderer& renderer, const Surface& surface, const Transform& toSurface) const {
    // Also false once `onRemoved` has dropped the texture.
    if (picture_.texture)
        renderer.draw(surface, {.texture = *picture_.texture,
                                .source = picture_.source,
                                .transform = toSurface,
                                .filter = filter,
                                .tint = tint,
                                .opacity = opacity});
}

} // namespace quendrow
