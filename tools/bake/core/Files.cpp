/*
 * Writes outputs so that a failure leaves the old file in place. `writePng` encodes into memory
 * and hands the finished bytes to `writeFile`, which goes through a temporary neighbour.
 */
#include "core/Files.h"

#include "core/BakeError.h"

#include <spng.h>

#include <fstream>
#include <memory>

namespace quendrow::bake {

void writeFile(const std::filesystem::path& file, std::string_view bytes) {
    auto unfinished = file;
    // In the same folder, so the rename need not cross file systems: `a.png` is first
    // `a.png.part`.
    unfinished += ".part";
    std::ofstream stream(unfinished, std::ios::binary);
    stream << bytes;
    // Closing flushes the last buffered bytes, so a full disk may show only in the check after it.
    stream.close();
    if (!stream)
        throw BakeError(file, "cannot be written");

    std::error_code error;
    std::filesystem::rename(unfinished, file, error);
    if (error)
        throw BakeError(file, error.message());
}

void writePng(const std::filesystem::path& file, const Bitmap& bitmap) {
    const auto check = [&file](int status) {
        if (status != SPNG_OK)
            throw BakeError(file, spng_strerror(status));
    };
    // The encoder calls this for each chunk of output; 0 tells it to go on.
    const auto append = [](spng_ctx*, void* bytes, void* data, std::size_t size) {
        static_cast<std::string*>(bytes)->append(static_cast<const char*>(data), size);
        return 0;
    };

    spng_ihdr header{};
    header.width = bitmap.width;
    header.height = bitmap.height;
    header.bit_depth = 8;
    header.color_type = SPNG_COLOR_TYPE_TRUECOLOR_ALPHA;

    std::string bytes;
    const std::unique_ptr<spng_ctx, decltype(&spng_ctx_free)> encoder(spng_ctx_new(SPNG_CTX_ENCODER),
                                                                      spng_ctx_free);
    check(spng_set_png_stream(encoder.get(), append, &bytes));
    // Flat artwork packs well without row filters, and loads faster.
    check(spng_set_option(encoder.get(), SPNG_FILTER_CHOICE, SPNG_DISABLE_FILTERING));
    check(spng_set_ihdr(encoder.get(), &header));
    // `SPNG_FMT_PNG` says that the pixels already have the header's layout, so they go in
    // unconverted.
    check(spng_encode_image(encoder.get(), bitmap.pixels.data(), bitmap.pixels.size() * sizeof(Rgba),
                            SPNG_FMT_PNG, SPNG_ENCODE_FINALIZE));
    writeFile(file, bytes);
}

} // namespace quendrow::bake
