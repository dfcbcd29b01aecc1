// Any bytes as a PNG: a picture comes out whole, no larger than the app takes, and unchanged by being saved
// and read again. Each input is read twice, as it is and with the checksums of its chunks made right, since
// a mutation that breaks a checksum never gets past it.

#include "Fuzz.h"
#include "platform/gfx/Png.h"

#include <zlib.h>

namespace {

using namespace quendrow;

constexpr std::size_t kSignatureSize = 8;

std::uint32_t bigEndian(const std::uint8_t* bytes) {
    return std::uint32_t{bytes[0]} << 24 | bytes[1] << 16 | bytes[2] << 8 | bytes[3];
}

Bytes withGoodChecksums(Bytes png) {
    for (std::size_t at = kSignatureSize; at + 12 <= png.size();) {
        const std::size_t length = bigEndian(&png[at]);
        if (length > png.size() - at - 12)
            break;
        const std::uint32_t crc =
            static_cast<std::uint32_t>(crc32(0, &png[at + 4], static_cast<unsigned>(length + 4)));
        for (int i = 0; i < 4; ++i)
            png[at + 8 + length + i] = static_cast<std::uint8_t>(crc >> (24 - 8 * i));
        at += length + 12;
    }
    return png;
}

void check(ByteView png) {
    const std::optional<Image> image = decodePng(png);
    if (!image)
        return;
    promise(image->width > 0 && image->height > 0 && image->width <= kLargestPngSide &&
                image->height <= kLargestPngSide,
            "the size is within bounds");
    promise(image->pixels.size() == static_cast<std::size_t>(image->width) * image->height,
            "every pixel is there");
    const std::optional<Bytes> saved = encodePng(*image);
    promise(saved && decodePng(*saved) == image, "the picture survives a save");
}

} // namespace

QUENDROW_FUZZ_ENTRY {
    check({data, size});
    check(withGoodChecksums(Bytes(data, data + size)));
    return 0;
}
