/*
 * Loads textures by asset name and shares them while they are in use.
 */
#include "platform/gfx/TextureCache.h"

#include "platform/gfx/Png.h"

namespace quendrow {

SharedTexture loadTexture(const Path& file) {
    auto image = loadPng(file);
    return image ? makeTexture(premultiplied(std::move(*image))) : nullptr;
}

SharedTexture TextureCache::get(const std::string& name) {
    std::weak_ptr<const Texture>& entry = textures_[name];
    // An expired entry and a failed load both lock to null, so either is loaded again on the next
    // call.
    SharedTexture texture = entry.lock();
    if (!texture)
        entry = texture = loadTexture(assetFolder_ / name);
    if (const auto kept = kept_.find(name); kept != kept_.end())
        kept->second = texture;
    return texture;
}

} // namespace quendrow
