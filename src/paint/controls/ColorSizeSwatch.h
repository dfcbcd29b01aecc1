#pragma once

#include "paint/controls/Studio.h"

namespace quendrow {

/// The sprite over the size toggle that shows what the next stroke paints: its colour, white for the eraser
/// or a rainbow for magic, as a disc of the tool's size or as a square for the bucket.
class ColorSizeSwatch {
public:
    explicit ColorSizeSwatch(const Studio& studio);

    void placeAt(Point sizeToggle) { sprite_.position = sizeToggle; }

    /// Follows the colour, the tool, the eraser and magic mode.
    void refresh();
    /// Follows the tool's size.
    void resetCircleSize();

    /// Makes another sprite show the swatch as it would look at a size from 1 to 5.
    void dressSample(Sprite& sample, int toolSize) const;

private:
    float scaleFor(int toolSize, bool pencil) const;

    Studio studio_;
    SharedTexture disc_;
    SharedTexture square_;
    Sprite& sprite_;
};

} // namespace quendrow
