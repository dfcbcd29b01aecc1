#include "scenes/coloring/LineArt.h"

#include "app/PictureFormat.h"
#include "platform/gfx/Png.h"
#include "platform/system/Log.h"

namespace quendrow {
namespace {

constexpr Rgba kLineCore{1, 1, 1, 255};
constexpr int kLightestLine = 199;

/// The rows that a class shows, at the picture's own size.
PixelMap lineTest(const Image& lineArt, const PictureFormat& format) {
    PixelMap map(kLineArtWidth, format.artHeight);
    for (int row = 0; row < map.height(); ++row)
        for (int x = 0; x < map.width(); ++x)
            map.at(x, row) =
                lineArt.at(x, format.artTop + row) == kLineCore ? kLineRegion : kUnlabelledRegion;
    return map;
}

/// Bilinear, with a threshold that favours the line so that no line breaks. The canvas is smaller than the
/// source both ways, so the right and lower neighbours always exist.
PixelMap resampled(const Image& lineArt, const PictureFormat& format) {
    const PixelMap source = lineTest(lineArt, format);
    PixelMap map(format.canvasWidth, format.canvasHeight);
    const Point step = Point(source.width(), source.height()) / Point(map.width(), map.height());
    for (int row = 0; row < map.height(); ++row) {
        const int y0 = static_cast<int>(row * step.y);
        const float fy = row * step.y - y0;
        for (int x = 0; x < map.width(); ++x) {
            const int x0 = static_cast<int>(x * step.x);
            const float fx = x * step.x - x0;
            const float value = source.at(x0, y0) * (1 - fx) * (1 - fy) +
                                source.at(x0 + 1, y0) * fx * (1 - fy) +
                                source.at(x0, y0 + 1) * fy * (1 - fx) + source.at(x0 + 1, y0 + 1) * (fx * fy);
            map.at(x, row) = static_cast<int>(value) > kLightestLine ? kUnlabelledRegion : kLineRegion;
        }
    }
    return map;
}

PixelMap setImageDataPhone(const Image& lineArt) {
    return resampled(lineArt, kPictureFormats.phone);
}

PixelMap setImageDataPhoneHD(const Image& lineArt) {
    return resampled(lineArt, kPictureFormats.phoneHD);
}

PixelMap setImageDataPad(const Image& lineArt) {
    return resampled(lineArt, kPictureFormats.pad);
}

PixelMap setImageDataPad9(const Image& lineArt) {
    return lineTest(lineArt, kPictureFormats.pad9);
}

} // namespace

std::optional<Image> loadLineArt(const Path& assetFolder, int pictureNo) {
    const Path file = assetFolder / lineArtName(pictureNo);
    std::optional<Image> lineArt = loadPng(file);
    if (lineArt && (lineArt->width != kLineArtWidth || lineArt->height != kLineArtHeight)) {
        logError("line art {} is not {} x {}", file.string(), kLineArtWidth, kLineArtHeight);
        return std::nullopt;
    }
    return lineArt;
}

PixelMap lineMapOf(const Image& lineArt, PlatformType type) {
    constexpr PerDevice<PixelMap (*)(const Image&)> kLoaders{setImageDataPhone, setImageDataPhoneHD,
                                                             setImageDataPad, setImageDataPad9};
    return kLoaders[type](lineArt);
}

} // namespace quendrow
