/*
 * Draws textured rectangles by sending four corners per quad through one shader program. The
 * constructor links that program and sets the GL state that later draws rely on, while each draw
 * sets its own framebuffer, texture, blend function, colour and corners. Positions are worked out
 * on the CPU and reach the shaders in clip space, so the GPU only samples the texture and
 * multiplies by one colour.
 */
#include "platform/gfx/Renderer.h"

#include <GLES2/gl2.h>

#include <array>
#include <cmath>
#include <stdexcept>

namespace quendrow {
namespace {

constexpr GLuint kCornerAttribute = 0;

constexpr const char* kVertexShader = R"(
attribute vec4 corner; // xy on the surface, zw in the texture
varying vec2 texel;
void main() {
    gl_Position = vec4(corner.xy, 0.0, 1.0);
    texel = corner.zw;
})";

constexpr const char* kFragmentShader = R"(
#ifdef GL_FRAGMENT_PRECISION_HIGH
precision highp float;
#else
precision mediump float;
#endif
uniform sampler2D picture;
uniform vec4 color;
varying vec2 texel;
void main() {
    gl_FragColor = texture2D(picture, texel) * color;
})";

// The shader may be deleted on return, because GL keeps an attached shader until its program lets
// go of it. A source that does not compile shows up as a failed link in `linkProgram`.
void attachShader(const GlObject& program, GLenum type, const char* source) {
    const GlObject shader(glCreateShader(type), glDeleteShader);
    glShaderSource(shader.name(), 1, &source, nullptr);
    glCompileShader(shader.name());
    glAttachShader(program.name(), shader.name());
}

GlObject linkProgram() {
    GlObject program(glCreateProgram(), glDeleteProgram);
    attachShader(program, GL_VERTEX_SHADER, kVertexShader);
    attachShader(program, GL_FRAGMENT_SHADER, kFragmentShader);
    // A location takes effect at the next link, so this has to come before `glLinkProgram`. The
    // constructor and `draw` both count on this number.
    glBindAttribLocation(program.name(), kCornerAttribute, "corner");
    glLinkProgram(program.name());
    GLint linked = GL_FALSE;
    glGetProgramiv(program.name(), GL_LINK_STATUS, &linked);
    if (linked != GL_TRUE)
        throw std::runtime_error("the OpenGL ES driver cannot build the shaders");
    return program;
}

void bind(const Surface& surface) {
    glBindFramebuffer(GL_FRAMEBUFFER, surface.framebuffer);
    const auto [x, y, width, height] = surface.viewport;
    glViewport(static_cast<GLint>(x), static_cast<GLint>(y), static_cast<GLsizei>(width),
               static_cast<GLsizei>(height));
}

bool isVisible(const Surface& surface, const Quad& quad) {
    // Edges that only touch do not count: a quad 10 wide at x = -10 ends at 0, which is not
    // greater than 0, and is skipped.
    const Rect box = boundsOf(quad.transform, {quad.source.width, quad.source.height});
    return quad.opacity > 0 && box.x < surface.size.width && box.x + box.width > 0 &&
           box.y < surface.size.height && box.y + box.height > 0;
}

bool landsOnWholePixels(const Surface& surface, const Quad& quad) {
    const Point corner = transformed(quad.transform, {0, 0});
    // One drawing unit must be one pixel, and the transform must be nothing but a whole move. A
    // corner at (3, 4) passes; (3.5, 4) is compared with a move to (4, 4) and fails, as does any
    // scaling or turning.
    return surface.viewport.width == surface.size.width && surface.viewport.height == surface.size.height &&
           quad.transform == placeAt({std::round(corner.x), std::round(corner.y)}, {0, 0}, {1, 1});
}

std::array<glm::vec4, 4> cornersOf(const Surface& surface, const Quad& quad) {
    // A render target is drawn upside down, so that its texture has its rows from the top like any other.
    const float up = surface.framebuffer == 0 ? 1 : -1;
    const Rect& source = quad.source;
    // Here y counts up from the bottom of the part, but texture rows count down from the top. With
    // source.y = 10 and a height of 20, y = 0 gives row 30, the lower edge, and y = 20 gives row
    // 10.
    const auto corner = [&](float x, float y) {
        const Point p = transformed(quad.transform, {x, y});
        // Drawing units become -1 to 1: on a surface 200 wide, x = 50 gives 50 / 200 * 2 - 1 =
        // -0.5.
        return glm::vec4(p.x / surface.size.width * 2 - 1, (p.y / surface.size.height * 2 - 1) * up,
                         (source.x + x) / quad.texture.size().width,
                         (source.y + source.height - y) / quad.texture.size().height);
    };
    // The order suits a triangle strip, whose two triangles share the middle two corners.
    return {corner(0, 0), corner(source.width, 0), corner(0, source.height),
            corner(source.width, source.height)};
}

} // namespace

// Members are initialised in the order of their declaration, so `program_` must stay declared
// before `colorUniform_`, which is looked up in it.
Renderer::Renderer()
    : program_(linkProgram()), colorUniform_(glGetUniformLocation(program_.name(), "color")) {
    glEnableVertexAttribArray(kCornerAttribute);
    glEnable(GL_BLEND);
    glDisable(GL_DITHER);
}

void Renderer::enableDepthTest() {
    // With GL's default, GL_LESS, a quad could not cover an earlier one, as the vertex shader
    // gives them all depth 0.
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
}

void Renderer::clear(const Surface& surface, Rgba color) {
    bind(surface);
    glClearColor(color.r / 255.0f, color.g / 255.0f, color.b / 255.0f, color.a / 255.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
}

void Renderer::draw(const Surface& surface, const Quad& quad) {
    if (!isVisible(surface, quad))
        return;
    bind(surface);
    // Linear sampling is a hair off even on whole pixels, which would wear a picture down save by save.
    quad.texture.bind(landsOnWholePixels(surface, quad) ? Filter::Nearest : quad.filter);
    // The saturating factor for colour is min(source alpha, 1 - alpha already there): over an
    // alpha of 0.75, an opaque source adds only 0.25 of its colour.
    if (quad.blend == Blend::Saturate)
        glBlendFunc(GL_SRC_ALPHA_SATURATE, GL_ONE);
    else
        glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);

    // Opacity scales the colour along with alpha, as premultiplied blending needs: white at 0.5
    // becomes 0.5 in all four parts.
    const glm::vec4 color = glm::vec4(quad.tint.r, quad.tint.g, quad.tint.b, 255) / 255.0f * quad.opacity;
    glUseProgram(program_.name());
    glUniform4f(colorUniform_, color.x, color.y, color.z, color.w);
    const auto corners = cornersOf(surface, quad);
    // GL reads this client memory during `glDrawArrays`, so `corners` must live until then, and no
    // buffer may be bound to GL_ARRAY_BUFFER.
    glVertexAttribPointer(kCornerAttribute, 4, GL_FLOAT, GL_FALSE, 0, corners.data());
    glDrawArrays(GL_TRIANGLE_STRIP, 0, corners.size());
}

} // namespace quendrow
