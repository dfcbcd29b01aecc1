#pragma once

#include "platform/gfx/GlObject.h"
#include "platform/gfx/Image.h"
#include "platform/system/Geometry.h"

#include <memory>

namespace quendrow {

enum class Filter { Linear, Nearest };

/// RGBA pixels on the GPU, with rows counted from the top.
class Texture {
public:
    /// Uploads the pixels as they are.
    explicit Texture(const Image& image) : Texture(image.width, image.height, image.pixels.data()) {}
    /// With no `pixels` the content is undefined until something is drawn into it.
    Texture(int width, int height, const Rgba* pixels);

    int width() const { return width_; }
    int height() const { return height_; }
    Size size() const { return {static_cast<float>(width_), static_cast<float>(height_)}; }

    unsigned name() const { return object_.name(); }
    void bind(Filter filter) const;

private:
    GlObject object_;
    int width_;
    int height_;
    mutable Filter filter_ = Filter::Linear; // What GL was last told.
};

/// Null stands for a picture that could not be loaded.
using SharedTexture = std::shared_ptr<const Texture>;

inline SharedTexture makeTexture(const Image& image) {
    return std::make_shared<const Texture>(image);
}

} // namespace quendrow
