/*
 * Builds the stamp of each tool from its size number and its pictures. loadTip() first fixes the
 * radius, which sets the size of the masks, then fills them from pictures of exactly that size,
 * and last sets the spacing rules. A picture that cannot be used has no pixels, so its masks stay
 * zero and loading still succeeds. The eraser needs no picture, as its disc is computed.
 */
#include "paint/engine/Tip.h"

#include "platform/gfx/Png.h"
#include "platform/system/Log.h"

#include <algorithm>

namespace quendrow {
namespace {

struct SizeNumbers {
    int radius;
    int pencilRadius;
    float crayonSpacingBase;
    int crayonSpacingRange;
    float spraySpacing;
    float spraySpacingPad9;
};

// One row for each tool size, found by the size minus 1. The lookups use at(), so a size outside
// the table throws std::out_of_range.
constexpr std::array<SizeNumbers, kToolSizeCount> kSizes{{
    {20, 7, 6, 14, 10, 13},
    {25, 9, 8, 18, 11, 14},
    {30, 11, 10, 22, 12, 15},
    {35, 13, 12, 26, 13.9f, 17.5f},
    {40, 15, 14, 30, 16, 20},
}};

constexpr DotRules kBrushRules{.dotSpacing = 1, .dotGain = 0.63f};
constexpr DotRules kPencilRules{.dotSpacing = 0.5f, .dotGain = 0.225f};
constexpr DotRules kEraserRules{.dotSpacing = 1};

constexpr double kSoftTipStrength = 0.95;
constexpr int kLightestSpeck = 154;

/// A tip's picture. If it cannot be used, one that has no pixels and so leaves the masks empty.
Image loadTipPicture(const Path& file, int dotSize) {
    Image picture = loadPng(file).value_or(Image());
    // A picture that failed to load is already logged, so it goes back without a second line. Any
    // other must match the tip, because derive() writes one cell for each of its pixels and a
    // larger one would run past the end of the map.
    if (picture.pixels.empty() || (picture.width == dotSize && picture.height == dotSize))
        return picture;
    logError("{0} is not {1} x {1} pixels", file.string(), dotSize);
    return {};
}

template <class Rule>
void derive(PixelMap& map, const Image& picture, Rule rule) {
    std::ranges::transform(picture.pixels, map.cells().begin(), rule);
}

bool hasAlpha(Rgba pixel) {
    return pixel.a > 0;
}

void shapeByAlpha(Tip& tip, const Image& picture, double strength) {
    derive(tip.dotMask, picture, hasAlpha);
    // Cut down to a whole number: at strength 0.95, alpha 255 becomes 242 and alpha 1 becomes 0,
    // though the mask still counts that pixel as covered.
    derive(tip.dotAlpha, picture, [=](Rgba pixel) { return static_cast<int>(pixel.a * strength); });
}

void setDrawParam(Tip& tip, PaintTool tool, const SizeNumbers& size, PlatformType platformType) {
    // The bucket matches no branch and keeps the default rules. A crayon of size 1 gets a spacing
    // of at least 6 and less than 20.
    if (tool == PaintTool::Brush)
        tip.rules = kBrushRules;
    else if (tool == PaintTool::Crayon)
        tip.rules = {.dotSpacing = size.crayonSpacingBase, .spacingRange = size.crayonSpacingRange};
    else if (tool == PaintTool::Spray)
        tip.rules.dotSpacing = platformType == PlatformType::Pad9 ? size.spraySpacingPad9 : size.spraySpacing;
    else if (tool == PaintTool::Pencil)
        tip.rules = kPencilRules;
}

} // namespace

Tip loadTip(const Path& assetFolder, PaintTool tool, int toolSize, PlatformType platformType) {
    const SizeNumbers& size = kSizes.at(toolSize - 1);
    // Must come before any picture is loaded, because the check asks for tip.dotSize(). A brush of
    // size 1 has radius 20 and so needs a picture of 41 x 41 pixels.
    Tip tip(tool == PaintTool::Pencil ? size.pencilRadius : size.radius);
    const auto picture = [&](std::string_view name, int tens, int ones) {
        // Brush size 3 reads tbrush03.png. The pencil puts its size in the first digit, counted
        // from 0, and the kind of picture in the second: size 3 reads tpencil21.png for the tip
        // and tpencil22.png for the core.
        return loadTipPicture(assetFolder / fmt::format("t{}{}{}.png", name, tens, ones), tip.dotSize());
    };

    switch (tool) {
    case PaintTool::Brush:
        shapeByAlpha(tip, picture("brush", 0, toolSize), kSoftTipStrength);
        break;
    case PaintTool::Crayon:
        shapeByAlpha(tip, picture("crayon", 0, toolSize), kSoftTipStrength);
        break;
    case PaintTool::Spray:
        // Coverage comes from the red channel alone: 154 or darker is a speck, whatever the alpha.
        // dotAlpha stays zero.
        derive(tip.dotMask, picture("spray", 0, toolSize),
               [](Rgba pixel) { return pixel.r <= kLightestSpeck; });
        break;
    case PaintTool::Pencil:
        shapeByAlpha(tip, picture("pencil", toolSize - 1, 1), 1);
        derive(tip.pencilLineMask, picture("pencil", toolSize - 1, 2), hasAlpha);
        break;
    case PaintTool::Bucket:
        break;
    }
    setDrawParam(tip, tool, size, platformType);
    return tip;
}

Tip eraserTip(int toolSize) {
    const int radius = kSizes.at(toolSize - 1).radius;
    Tip tip(radius, kEraserRules);
    // Offsets run from the centre, so the radius is added to get map positions. The edge itself is
    // left out: at radius 20 the offset (20, 0) gives 400, which is not below 400, while (19, 6)
    // gives 397 and is covered.
    for (int row = -radius; row <= radius; ++row)
        for (int x = -radius; x <= radius; ++x)
            tip.dotMask.at(radius + x, radius + row) = x * x + row * row < radius * radius;
    return tip;
}

} // namespace quendrow
