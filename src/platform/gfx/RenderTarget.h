#pragma once

#include "platform/gfx/Renderer.h"
#include "platform/system/Files.h"

namespace quendrow {

/// The anchor that hangs a picture from its first pixel.
constexpr Point kTopLeftAnchor{0, 1};

/// How a whole texture is laid on a render target, whose origin is its bottom-left corner.
struct Placement {
    Point position{0, 0};
    Point anchor{0.5f, 0.5f}; ///< The point of the texture that goes to `position`, as fractions of its size.
    Point scale{1, 1};
    Filter filter = Filter::Linear;
    Blend blend = Blend::Premultiplied;
};

/// An off-screen picture to draw into, show and read back. A read sees every draw made before it.
class RenderTarget {
public:
    RenderTarget(Renderer& renderer, int width, int height, Rgba color);

    void clear(Rgba color) { renderer_.clear(surface_, color); }
    void draw(const Texture& texture, const Placement& placement);
    /// Replaces a box, which must lie inside the target, with premultiplied pixels. Cheaper than a draw.
    void write(int x, int row, const Image& image);

    /// Premultiplied pixels, with rows counted from the top. The box must lie inside the target.
    Image read(int x, int row, int width, int height) const;
    Image read() const { return read(0, 0, texture_->width(), texture_->height()); }

    /// The content as a PNG file holds it, or nothing if it could not be encoded.
    std::optional<Bytes> toPng() const;

    /// Live: a sprite of it shows whatever is drawn later.
    const SharedTexture& texture() const { return texture_; }
    const Surface& surface() const { return surface_; }
    Point center() const { return {surface_.size.width * 0.5f, surface_.size.height * 0.5f}; }

private:
    Renderer& renderer_;
    SharedTexture texture_;
    GlObject framebuffer_;
    Surface surface_;
};

} // namespace quendrow
