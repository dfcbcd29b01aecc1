#pragma once

#include "core/Bitmap.h"

#include <filesystem>
#include <string_view>

namespace quendrow::bake {

/// Writes the whole file or, throwing BakeError, leaves it as it was: half an output would look up to
/// date to the next build.
void writeFile(const std::filesystem::path& file, std::string_view bytes);

/// Writes an 8-bit RGBA PNG that holds exactly the bitmap's bytes. Throws BakeError.
void writePng(const std::filesystem::path& file, const Bitmap& bitmap);

} // namespace quendrow::bake
