#pragma once

#include "platform/gfx/Image.h"
#include "platform/system/Files.h"

namespace quendrow {

/// A PNG that claims more than this on a side is refused before any memory is taken for its pixels.
constexpr int kLargestPngSide = 4096;

/// Any kind of PNG as straight RGBA; one without alpha is opaque.
std::optional<Image> decodePng(ByteView png);

/// As `decodePng`, with one log line when the file is missing or broken.
std::optional<Image> loadPng(const Path& file);

/// Straight RGBA as a PNG with 8 bits a channel and alpha.
std::optional<Bytes> encodePng(const Image& image);

} // namespace quendrow
