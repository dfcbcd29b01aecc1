/*
 * Uploads RGBA pixels to GL textures and binds them for drawing. Each texture remembers its
 * filter, so GL is told only about changes.
 */
#include "platform/gfx/Texture.h"

#include <GLES2/gl2.h>

namespace quendrow {
namespace {

GlObject newTexture() {
    GLuint name = 0;
    glGenTextures(1, &name);
    return {name, [](GLuint old) { glDeleteTextures(1, &old); }};
}

void setFilter(Filter filter) {
    const GLint mode = filter == Filter::Linear ? GL_LINEAR : GL_NEAREST;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, mode);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, mode);
}

} // namespace

Texture::Texture(int width, int height, const Rgba* pixels)
    : object_(newTexture()), width_(width), height_(height) {
    glBindTexture(GL_TEXTURE_2D, name());
    // OpenGL ES 2.0 samples a texture whose sides are not powers of two only with clamped edges
    // and a filter without mipmaps.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    setFilter(filter_);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
}

void Texture::bind(Filter filter) const {
    glBindTexture(GL_TEXTURE_2D, name());
    // `setFilter` acts on the bound texture, so the binding above must come first.
    if (std::exchange(filter_, filter) != filter)
        setFilter(filter);
}

} // namespace quendrow
