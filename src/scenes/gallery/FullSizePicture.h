#pragma once

#include "app/PictureFormat.h"
#include "scenes/shell/CommonS.h"

namespace quendrow {

/// The time that a picture takes to grow out of its thumbnail, or to shrink back into it.
constexpr double kGrowSeconds = 0.35;

/// A saved picture on the viewer's strip, for as long as this lives: the colour layer, and over it the sketch
/// of a drawing or the line art of a colouring. A layer that cannot be loaded shows nothing.
class FullSizePicture {
public:
    FullSizePicture(const CommonS& scene, Node& strip, const FData& record, Point centre);
    FullSizePicture(const FullSizePicture&) = delete;
    FullSizePicture& operator=(const FullSizePicture&) = delete;
    ~FullSizePicture();

    /// Starts at thumbnail size at this point of the strip, and grows to where it stood.
    void growFrom(Point thumbnail);
    void shrinkTo(Point thumbnail);

    /// Both layers on white at the size of the canvas, or nothing when one of them is missing.
    std::optional<Image> flattened() const;

private:
    struct Sheet {
        Sprite* sprite;
        Point fullScale;
        Point thumbScale;
    };

    Renderer& renderer_;
    const PictureFormat& format_;
    std::array<Sheet, 2> sheets_{}; // The lower one first.
};

} // namespace quendrow
