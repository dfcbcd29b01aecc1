/*
 * Turns a line of text into a texture through SDL_ttf, keeping one open font for each size asked
 * for.
 */
#include "platform/gfx/Typeface.h"

#include "platform/system/Log.h"

namespace quendrow {

Typeface::Typeface(Path file) : file_(std::move(file)) {
    TTF_Init();
}

Typeface::~Typeface() {
    // Fonts have to be closed before `TTF_Quit`, but the members would be destroyed only after
    // this body.
    sizes_.clear();
    TTF_Quit();
}

SharedTexture Typeface::render(const std::string& text, int size) {
    const auto [entry, isNew] = sizes_.try_emplace(size);
    auto& font = entry->second;
    // A font that failed to open stays in the map as null, so each size logs the failure once.
    if (isNew) {
        font.reset(TTF_OpenFont(file_.c_str(), size));
        if (!font)
            logError("missing or broken font {}", file_.string());
    }
    const Owned<SDL_Surface, SDL_FreeSurface> line(
        font ? TTF_RenderUTF8_Blended(font.get(), text.c_str(), {255, 255, 255, 255}) : nullptr);
    if (!line)
        return nullptr;

    // Even sides keep centred text on whole pixels, and so sharp.
    Image image(line->w + line->w % 2, line->h + line->h % 2);
    // The pitch is in bytes and may include padding, hence pitch / 4 for the step between rows of
    // 32-bit pixels. Coverage goes into all four channels, which is white premultiplied by its
    // alpha.
    const auto* pixels = static_cast<const std::uint32_t*>(line->pixels);
    for (int row = 0; row < line->h; ++row) {
        for (int x = 0; x < line->w; ++x) {
            const auto cover =
                static_cast<std::uint8_t>(pixels[row * (line->pitch / 4) + x] >> line->format->Ashift);
            image.at(x, row) = {cover, cover, cover, cover};
        }
    }
    return makeTexture(image);
}

} // namespace quendrow
