#pragma once

#include "app/Device.h"
#include "paint/engine/Regions.h"
#include "platform/gfx/Image.h"
#include "platform/system/Files.h"

namespace quendrow {

/// A colouring picture in straight RGBA; nothing, with a log line, when it is missing, broken or not of the
/// one size that all of them have.
std::optional<Image> loadLineArt(const Path& assetFolder, int pictureNo);

/// The region map of a class's canvas before any seed is flooded: line, or unlabelled. Only the core of a
/// line counts, so that paint runs in under its edges.
PixelMap lineMapOf(const Image& lineArt, PlatformType type);

} // namespace quendrow
