/*
 * Reads and writes PNG pictures in memory through libspng. Each codec call reports failure by a
 * value other than 0, and the chains of checks stop at the first one and return nothing. The codec
 * is owned, so every way out frees it.
 */
#include "platform/gfx/Png.h"

#include "platform/system/Log.h"
#include "platform/system/Owned.h"

#include <spng.h>

#include <cstdlib>

namespace quendrow {
namespace {

using Codec = Owned<spng_ctx, spng_ctx_free>;

// Serves twice: as the limit for one chunk and for all the chunks that the codec stores.
constexpr std::size_t kLargestSideChunk = 1 << 20;

// Paintings are mostly flat colour: harder packing gains little and makes the child wait.
constexpr int kCompressionLevel = 3;

} // namespace

std::optional<Image> decodePng(ByteView png) {
    const Codec codec(spng_ctx_new(0));
    spng_ihdr header{};
    // The order matters: the codec must exist before it is used, and the limits must be set before
    // the header is read, so that a picture too large fails here.
    if (!codec || spng_set_image_limits(codec.get(), kLargestPngSide, kLargestPngSide) != 0 ||
        spng_set_chunk_limits(codec.get(), kLargestSideChunk, kLargestSideChunk) != 0 ||
        spng_set_png_buffer(codec.get(), png.data(), png.size()) != 0 ||
        spng_get_ihdr(codec.get(), &header) != 0)
        return std::nullopt;

    // The sides are at most 4096 by now, so they fit an int and the pixels take no more than 64
    // MiB.
    Image image(static_cast<int>(header.width), static_cast<int>(header.height));
    // SPNG_DECODE_TRNS applies transparency that a file without an alpha channel keeps in its tRNS
    // chunk.
    if (spng_decode_image(codec.get(), image.pixels.data(), image.pixels.size() * sizeof(Rgba),
                          SPNG_FMT_RGBA8, SPNG_DECODE_TRNS) != 0)
        return std::nullopt;
    // The checksum of the last pixels is only looked at by reading on to the end.
    if (spng_decode_chunks(codec.get()) != 0)
        return std::nullopt;
    return image;
}

std::optional<Image> loadPng(const Path& file) {
    // A file that cannot be read becomes zero bytes, which do not decode, so both failures end in
    // the same log line.
    auto image = decodePng(readFile(file).value_or(Bytes{}));
    if (!image)
        logError("missing or broken picture {}", file.string());
    return image;
}

std::optional<Bytes> encodePng(const Image& image) {
    const Codec codec(spng_ctx_new(SPNG_CTX_ENCODER));
    spng_ihdr header{};
    header.width = image.width;
    header.height = image.height;
    header.bit_depth = 8;
    header.color_type = SPNG_COLOR_TYPE_TRUECOLOR_ALPHA;
    if (!codec || spng_set_option(codec.get(), SPNG_ENCODE_TO_BUFFER, 1) != 0 ||
        spng_set_option(codec.get(), SPNG_IMG_COMPRESSION_LEVEL, kCompressionLevel) != 0 ||
        spng_set_ihdr(codec.get(), &header) != 0 ||
        spng_encode_image(codec.get(), image.pixels.data(), image.pixels.size() * sizeof(Rgba), SPNG_FMT_PNG,
                          SPNG_ENCODE_FINALIZE) != 0)
        return std::nullopt;

    std::size_t size = 0;
    int error = 0;
    // The codec hands this buffer over to the caller, to be released with free(). Its bytes are
    // copied into the result before that happens.
    const Owned<std::uint8_t, std::free> png(
        static_cast<std::uint8_t*>(spng_get_png_buffer(codec.get(), &size, &error)));
    if (!png)
        return std::nullopt;
    return Bytes(png.get(), png.get() + size);
}

} // namespace quendrow
