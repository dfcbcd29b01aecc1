#include "paint/engine/Tip.h"

#include "platform/gfx/Png.h"
#include "platform/system/Log.h"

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

/// The ways in which a picture's pixel shapes the tip's.
void takeSoftPaint(TipPixel& tip, Rgba pixel) {
    tip.covers = pixel.a > 0;
    tip.alpha = static_cast<std::uint8_t>(pixel.a * kSoftTipStrength);
}

void takeSpeck(TipPixel& tip, Rgba pixel) {
    tip.covers = pixel.r <= kLightestSpeck;
}

void takeLead(TipPixel& tip, Rgba pixel) {
    tip.covers = pixel.a > 0;
    tip.alpha = pixel.a;
}

void takeLineCore(TipPixel& tip, Rgba pixel) {
    tip.isLine = pixel.a > 0;
}

Tip shapedBy(Tip tip, const Path& file, void (*take)(TipPixel&, Rgba)) {
    const std::optional<Image> picture = loadPng(file);
    if (!picture)
        return tip;
    if (picture->width != tip.dotSize() || picture->height != tip.dotSize()) {
        logError("{0} is not {1} x {1} pixels", file.string(), tip.dotSize());
        return tip;
    }
    for (std::size_t i = 0; i < tip.pixels.size(); ++i)
        take(tip.pixels[i], picture->pixels[i]);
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
        return shapedBy(Tip(size.radius, kBrushRules), picture("brush", 0, toolSize), takeSoftPaint);
    case PaintTool::Crayon: {
        const DotRules rules{AlphaRule::Strongest, size.crayonSpacingBase, size.crayonSpacingRange};
        return shapedBy(Tip(size.radius, rules), picture("crayon", 0, toolSize), takeSoftPaint);
    }
    case PaintTool::Spray: {
        const float spacing = platformType == PlatformType::Pad9 ? size.spraySpacingPad9 : size.spraySpacing;
        return shapedBy(Tip(size.radius, {AlphaRule::Opaque, spacing}), picture("spray", 0, toolSize),
                        takeSpeck);
    }
    case PaintTool::Pencil: {
        Tip lead =
            shapedBy(Tip(size.pencilRadius, kPencilRules), picture("pencil", toolSize - 1, 1), takeLead);
        return shapedBy(std::move(lead), picture("pencil", toolSize - 1, 2), takeLineCore);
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
            tip.at(radius + x, radius + row).covers = x * x + row * row < radius * radius;
    return tip;
}

} // namespace quendrow
