#pragma once

#include <CLI/App.hpp>

namespace quendrow::bake {

/// Adds `picture`, which bakes a colouring picture into its line art, seed file and list thumbnail.
void addPictureCommand(CLI::App& app);

} // namespace quendrow::bake
