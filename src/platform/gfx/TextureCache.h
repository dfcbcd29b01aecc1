#pragma once

#include "platform/gfx/Texture.h"
#include "platform/system/Files.h"

#include <map>
#include <string>

namespace quendrow {

/// A PNG file as a premultiplied texture, read afresh; null and one log line when it is missing or broken.
/// The user's pictures are loaded this way and never cached, since saving rewrites them.
SharedTexture loadTexture(const Path& file);

/// Shares the textures of the assets. A texture goes as soon as the last thing that shows it does.
class TextureCache {
public:
    explicit TextureCache(Path assetFolder) : assetFolder_(std::move(assetFolder)) {}

    SharedTexture get(const std::string& name);
    /// Makes an exception of one texture: once loaded, it stays for as long as the cache does.
    void keep(const std::string& name) { kept_.try_emplace(name); }

private:
    Path assetFolder_;
    std::map<std::string, std::weak_ptr<const Texture>> textures_;
    std::map<std::string, SharedTexture> kept_;
};

} // namespace quendrow
