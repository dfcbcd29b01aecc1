/*
 * Draws SVG files through librsvg and Cairo into bitmaps with straight alpha. The constructor
 * loads the source and checks its includes, and both `render` overloads meet in `renderPage`,
 * which maps a view of the page onto the bitmap. `useOnlyFont` changes the process-wide font
 * configuration, so it must come before rendering.
 */
#include "core/Svg.h"

#include "core/BakeError.h"

#include <fmt/format.h>
#include <fontconfig/fontconfig.h>
#include <librsvg/rsvg.h>

#include <algorithm>
#include <bit>
#include <fstream>
#include <optional>
#include <regex>

namespace quendrow::bake {
namespace {

template <auto Release>
struct Releaser {
    void operator()(auto* handle) const { Release(handle); }
};

template <typename Handle, auto Release>
using Owned = std::unique_ptr<Handle, Releaser<Release>>;

// Takes ownership of the error, which may be null. The exception copies the message before the
// error is freed.
[[noreturn]] void fail(const std::filesystem::path& file, GError* error) {
    const Owned<GError, g_error_free> owned(error);
    throw BakeError(file, owned ? owned->message : "cannot be drawn");
}

/// librsvg would draw on without a part that it cannot read.
void requireIncludes(const std::filesystem::path& file) {
    static const std::regex include("<xi:include href=[\"']([^\"']+)");
    std::ifstream source(file);
    std::smatch match;
    // Checks one include per line, and only where `href` directly follows the tag name. Paths
    // count from the SVG's own folder.
    for (std::string line; std::getline(source, line);)
        if (std::regex_search(line, match, include) && !std::ifstream(file.parent_path() / match.str(1)))
            throw BakeError(file, "cannot read its part " + match.str(1));
}

std::optional<View> statedPage(RsvgHandle* handle) {
    View page;
    // Fails for a drawing without a size in pixels, such as one sized in percentages.
    if (!rsvg_handle_get_intrinsic_size_in_pixels(handle, &page.width, &page.height))
        return std::nullopt;
    return page;
}

/// Cairo keeps a pixel as one premultiplied ARGB word.
Rgba straightened(Rgba cairoPixel) {
    const auto word = std::bit_cast<std::uint32_t>(cairoPixel);
    const std::uint8_t alpha = word >> 24;
    // Also keeps the division below from dividing by zero.
    if (alpha == 0)
        return {};
    const auto channel = [&](int shift) -> std::uint8_t {
        // Adding half of alpha rounds to the nearest value: 64 at alpha 128 gives (64 * 255 + 64)
        // / 128 = 128. The cap keeps the result within a byte.
        return std::min(255U, ((word >> shift & 0xff) * 255 + alpha / 2) / alpha);
    };
    return {channel(16), channel(8), channel(0), alpha};
}

} // namespace

Svg::Svg(std::filesystem::path file) : file_(std::move(file)), handle_(nullptr, g_object_unref) {
    // Loading through a `GFile` also tells librsvg where the source lies, which it needs to
    // resolve relative includes.
    const Owned<GFile, g_object_unref> source(g_file_new_for_path(file_.c_str()));
    GError* error = nullptr;
    handle_.reset(rsvg_handle_new_from_gfile_sync(source.get(), RSVG_HANDLE_FLAGS_NONE, nullptr, &error));
    if (!handle_)
        fail(file_, error);
    requireIncludes(file_);
}

void Svg::setStyle(const std::string& css) {
    GError* error = nullptr;
    if (!rsvg_handle_set_stylesheet(handle_.get(), reinterpret_cast<const guint8*>(css.data()), css.size(),
                                    &error))
        fail(file_, error);
}

void Svg::requireSize(int width, int height) const {
    const auto page = statedPage(handle_.get());
    // A drawing that states no size passes, since it can be fitted to any bitmap.
    if (page && (page->width != width || page->height != height))
        throw BakeError(file_,
                        fmt::format("is {} x {}, not {} x {}", page->width, page->height, width, height));
}

Bitmap Svg::render(int width, int height) const {
    const View page{0, 0, static_cast<double>(width), static_cast<double>(height)};
    return renderPage(width, height, page, page);
}

Bitmap Svg::render(int width, int height, const View& view) const {
    const auto page = statedPage(handle_.get());
    // A view is measured in the drawing's own pixels, so without a stated size it would have no
    // scale.
    if (!page)
        throw BakeError(file_, "states no size in pixels");
    return renderPage(width, height, *page, view);
}

Bitmap Svg::renderPage(int width, int height, const View& page, const View& view) const {
    Bitmap bitmap(width, height);
    // Cairo draws straight into the bitmap's memory, so the bitmap must outlive the surface.
    const Owned<cairo_surface_t, cairo_surface_destroy> surface(
        cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(bitmap.pixels.data()),
                                            CAIRO_FORMAT_ARGB32, width, height, width * sizeof(Rgba)));
    const Owned<cairo_t, cairo_destroy> context(cairo_create(surface.get()));
    // Points are shifted first and scaled second. For a view from x = 50, 100 wide, on 200 pixels,
    // x = 150 lands on (150 - 50) * 2 = 200.
    cairo_scale(context.get(), width / view.width, height / view.height);
    cairo_translate(context.get(), -view.x, -view.y);

    const RsvgRectangle viewport{page.x, page.y, page.width, page.height};
    GError* error = nullptr;
    if (!rsvg_handle_render_document(handle_.get(), context.get(), &viewport, &error))
        fail(file_, error);
    // Completes pending drawing before the pixels are read behind Cairo's back.
    cairo_surface_finish(surface.get());

    std::ranges::transform(bitmap.pixels, bitmap.pixels.begin(), straightened);
    return bitmap;
}

void useOnlyFont(const std::filesystem::path& file) {
    // A new configuration starts without the system's fonts, so the added file is the only one to
    // choose from.
    const Owned<FcConfig, FcConfigDestroy> fonts(FcConfigCreate());
    if (!FcConfigAppFontAddFile(fonts.get(), reinterpret_cast<const FcChar8*>(file.c_str())) ||
        !FcConfigSetCurrent(fonts.get()))
        throw BakeError(file, "cannot be read as a font");
}

} // namespace quendrow::bake
