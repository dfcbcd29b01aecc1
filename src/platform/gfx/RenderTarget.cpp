/*
 * Pairs a texture with a framebuffer so that it can be drawn into, shown and read back. Draws and
 * clears go through the renderer, write() changes the texture directly, and read() copies pixels
 * out through the framebuffer. Pixels stay premultiplied until toPng() converts them for a file.
 */
#include "platform/gfx/RenderTarget.h"

#include "platform/gfx/Png.h"

#include <GLES2/gl2.h>

namespace quendrow {
namespace {

// Leaves the new framebuffer bound. The texture must outlive its use here, as the framebuffer does
// not own it.
GlObject framebufferOn(const Texture& texture) {
    GLuint name = 0;
    glGenFramebuffers(1, &name);
    glBindFramebuffer(GL_FRAMEBUFFER, name);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture.name(), 0);
    return {name, [](GLuint old) { glDeleteFramebuffers(1, &old); }};
}

Rect wholeOf(const Texture& texture) {
    return {0, 0, texture.size().width, texture.size().height};
}

} // namespace

// The members build on each other: the framebuffer needs the texture, and the surface needs both.
// They are initialised in the order of their declaration, so that order must stay.
RenderTarget::RenderTarget(Renderer& renderer, int width, int height, Rgba color)
    : renderer_(renderer), texture_(std::make_shared<const Texture>(width, height, nullptr)),
      framebuffer_(framebufferOn(*texture_)), surface_{framebuffer_.name(), wholeOf(*texture_),
                                                       texture_->size()} {
    clear(color);
    // A driver that queues several clears grows its pool of work, each piece holding on to old textures.
    glFinish();
}

void RenderTarget::draw(const Texture& texture, const Placement& placement) {
    // Turns the anchor from fractions into pixels. For a texture of 200 x 100, the default anchor
    // gives (100, 50) and kTopLeftAnchor gives (0, 100).
    const Point pivot = placement.anchor * Point(texture.width(), texture.height());
    renderer_.draw(surface_, {.texture = texture,
                              .source = wholeOf(texture),
                              .transform = placeAt(placement.position, pivot, placement.scale),
                              .filter = placement.filter,
                              .blend = placement.blend});
}

void RenderTarget::write(int x, int row, const Image& image) {
    glBindTexture(GL_TEXTURE_2D, texture_->name());
    // Overwrites the pixels with no blending. The row is passed on as it is, just as in read(), so
    // both mean the same place by it.
    glTexSubImage2D(GL_TEXTURE_2D, 0, x, row, image.width, image.height, GL_RGBA, GL_UNSIGNED_BYTE,
                    image.pixels.data());
}

Image RenderTarget::read(int x, int row, int width, int height) const {
    Image image(width, height);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_.name());
    // Four bytes a pixel keep each row a multiple of 4, so OpenGL's default packing adds no
    // padding and the rows fit the image exactly.
    glReadPixels(x, row, width, height, GL_RGBA, GL_UNSIGNED_BYTE, image.pixels.data());
    return image;
}

std::optional<Bytes> RenderTarget::toPng() const {
    return encodePng(unpremultiplied(read()));
}

} // namespace quendrow
