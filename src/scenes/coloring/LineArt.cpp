/*
 * Loads a colouring picture of the one accepted size and reduces it to a map of line and
 * unlabelled pixels on the device's canvas. `lineMapOf` picks a loader by device class; the four
 * loaders differ only in the format they hand to `setImageData`.
 */
#include "scenes/coloring/LineArt.h"

#include "app/PageMapping.h"
#include "platform/gfx/Png.h"
#include "platform/system/Log.h"

#include <bit>

namespace quendrow {
namespace {

constexpr Rgba kLineCore{1, 1, 1, 255};

PixelMap setImageData(const Image& lineArt, const PictureFormat& format) {
    const auto isLine = [&](int x, int row) {
        // All four bytes are compared as one number, so a half-transparent edge pixel such as (1,
        // 1, 1, 128) does not count as line.
        return std::bit_cast<std::uint32_t>(lineArt.at(x, row)) == std::bit_cast<std::uint32_t>(kLineCore);
    };
    // The callback writes nothing but lines, so pixels it leaves alone stay unlabelled for the
    // seeds to flood.
    PixelMap map(format.canvasWidth, format.canvasHeight, kUnlabelledRegion);
    resampleLines(format, isLine, [&](int x, int row) { map.at(x, row) = kLineRegion; });
    return map;
}

PixelMap setImageDataPhone(const Image& lineArt) {
    return setImageData(lineArt, kPictureFormats.phone);
}

PixelMap setImageDataPhoneHD(const Image& lineArt) {
    return setImageData(lineArt, kPictureFormats.phoneHD);
}

PixelMap setImageDataPad(const Image& lineArt) {
    return setImageData(lineArt, kPictureFormats.pad);
}

PixelMap setImageDataPad9(const Image& lineArt) {
    return setImageData(lineArt, kPictureFormats.pad9);
}

} // namespace

std::optional<Image> loadLineArt(const Path& assetFolder, int pictureNo) {
    const Path file = assetFolder / lineArtName(pictureNo);
    std::optional<Image> lineArt = loadPng(file);
    // An image that did not load skips the size check and is returned empty.
    if (lineArt && (lineArt->width != kLineArtWidth || lineArt->height != kLineArtHeight)) {
        logError("line art {} is not {} x {}", file.string(), kLineArtWidth, kLineArtHeight);
        return std::nullopt;
    }
    return lineArt;
}

PixelMap lineMapOf(const Image& lineArt, PlatformType type) {
    // The entries follow the field order of PerDevice: phone, phoneHD, pad, pad9.
    constexpr PerDevice<PixelMap (*)(const Image&)> kLoaders{setImageDataPhone, setImageDataPhoneHD,
                                                             setImageDataPad, setImageDataPad9};
    return kLoaders[type](lineArt);
}

} // namespace quendrow
