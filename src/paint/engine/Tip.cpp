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

constexpr std::array<SizeNumbers, kToolSizeCount> kSizes{{
    {20, 7, 6, 14, 10, 13},
    {25, 9, 8, 18, 11, 14},
    {30, 11, 10, 22, 12, 15},
    {35, 13, 12, 26, 13.9f, 17.5f},
    {40, 15, 14, 30, 16, 20},
}};

constexpr DotRules kBrushRules{.alpha = AlphaRule::BuildUpToFull, .dotSpacing = 1, .dotGain = 0.63f};
constexpr DotRules kPencilRules{.alpha = AlphaRule::BuildUp, .dotSpacing = 0.5f, .dotGain = 0.225f};
constexpr DotRules kEraserRules{.alpha = AlphaRule::Opaque, .dotSpacing = 1};

constexpr double kSoftTipStrength = 0.95;
constexpr int kLightestSpeck = 154;

/// A tip's picture. If it cannot be used, one that has no pixels and so leaves the masks empty.
Image loadTipPicture(const Path& file, int dotSize) {
    Image picture = loadPng(file).value_or(Image());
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

Tip shapedByAlpha(Tip tip, const Path& file, double strength) {
    const Image picture = loadTipPicture(file, tip.dotSize());
    derive(tip.dotMask, picture, hasAlpha);
    derive(tip.dotAlpha, picture, [=](Rgba pixel) { return static_cast<int>(pixel.a * strength); });
    return tip;
}

} // namespace

Tip loadTip(const Path& assetFolder, PaintTool tool, int toolSize, PlatformType platformType) {
    const SizeNumbers& size = kSizes.at(toolSize - 1);
    const auto picture = [&](std::string_view name, int tens, int ones) {
        return assetFolder / fmt::format("t{}{}{}.png", name, tens, ones);
    };

    switch (tool) {
    case PaintTool::Brush:
        return shapedByAlpha(Tip(size.radius, kBrushRules), picture("brush", 0, toolSize), kSoftTipStrength);
    case PaintTool::Crayon: {
        const DotRules rules{AlphaRule::Strongest, size.crayonSpacingBase, size.crayonSpacingRange};
        return shapedByAlpha(Tip(size.radius, rules), picture("crayon", 0, toolSize), kSoftTipStrength);
    }
    case PaintTool::Spray: {
        const float spacing = platformType == PlatformType::Pad9 ? size.spraySpacingPad9 : size.spraySpacing;
        Tip tip(size.radius, {AlphaRule::Opaque, spacing});
        derive(tip.dotMask, loadTipPicture(picture("spray", 0, toolSize), tip.dotSize()),
               [](Rgba pixel) { return pixel.r <= kLightestSpeck; });
        return tip;
    }
    case PaintTool::Pencil: {
        Tip tip = shapedByAlpha(Tip(size.pencilRadius, kPencilRules), picture("pencil", toolSize - 1, 1), 1);
        derive(tip.pencilLineMask, loadTipPicture(picture("pencil", toolSize - 1, 2), tip.dotSize()),
               hasAlpha);
        return tip;
    }
    default:
        return Tip();
    }
}

Tip eraserTip(int toolSize) {
    const int radius = kSizes.at(toolSize - 1).radius;
    Tip tip(radius, kEraserRules);
    for (int row = -radius; row <= radius; ++row)
        for (int x = -radius; x <= radius; ++x)
            tip.dotMask.at(radius + x, radius + row) = x * x + row * row < radius * radius;
    return tip;
}

} // namespace quendrow
