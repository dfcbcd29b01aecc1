#pragma once

#include "platform/gfx/Texture.h"

namespace quendrow {

enum class Blend {
    Premultiplied, ///< GL_ONE, GL_ONE_MINUS_SRC_ALPHA: the picture covers what is under it.
    Saturate,      ///< GL_SRC_ALPHA_SATURATE, GL_ONE: straight colour fills what is still uncovered.
};

/// Somewhere to draw: a part of the window, or a render target.
struct Surface {
    unsigned framebuffer = 0; ///< 0 is the window.
    Rect viewport;            ///< In the framebuffer's pixels.
    Size size;                ///< In drawing units, with the origin at the bottom left.
};

/// One textured rectangle.
struct Quad {
    const Texture& texture;
    Rect source;         ///< The part shown, in the texture's pixels with rows from the top.
    Transform transform; ///< From that part, with its bottom-left corner at the origin, to the surface.
    Filter filter = Filter::Linear;
    Blend blend = Blend::Premultiplied;
    Rgb tint = kWhite;
    float opacity = 1;
};

/// Draws quads with OpenGL ES 2.0, each at once and in order. A quad that lands on whole pixels at its own
/// size is copied exactly, and one that misses the surface costs nothing. Needs a current GL context.
class Renderer {
public:
    /// Throws std::runtime_error when the driver refuses the shaders.
    Renderer();

    /// Everything lies in one plane and equal depths pass, so later quads still cover earlier ones.
    void enableDepthTest();

    /// Clears the whole framebuffer, the borders round the viewport included.
    void clear(const Surface& surface, Rgba color);
    void draw(const Surface& surface, const Quad& quad);

private:
    GlObject program_;
    int colorUniform_;
};

} // namespace quendrow
