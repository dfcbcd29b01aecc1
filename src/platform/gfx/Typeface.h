#pragma once

#include "platform/gfx/Texture.h"
#include "platform/system/Files.h"
#include "platform/system/Owned.h"

#include <SDL_ttf.h>

#include <map>
#include <string>

namespace quendrow {

/// A TTF file that sets lines of text at any size.
class Typeface {
public:
    explicit Typeface(Path file);
    Typeface(const Typeface&) = delete;
    Typeface& operator=(const Typeface&) = delete;
    ~Typeface();

    /// One line in white, ready to be tinted; null when the file is missing or broken, which is logged.
    SharedTexture render(const std::string& text, int size);

private:
    Path file_;
    std::map<int, Owned<TTF_Font, TTF_CloseFont>> sizes_;
};

} // namespace quendrow
