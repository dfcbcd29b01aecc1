#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>

namespace quendrow::bake {

/// A source that cannot be baked or an output that cannot be written. The message names the file.
class BakeError : public std::runtime_error {
public:
    BakeError(const std::filesystem::path& file, const std::string& reason)
        : std::runtime_error(file.string() + ": " + reason) {}
};

} // namespace quendrow::bake
