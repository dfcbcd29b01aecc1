#pragma once

#include <CLI/App.hpp>

namespace quendrow::bake {

/// Adds `draw`, which bakes one SVG source into one PNG.
void addDrawCommand(CLI::App& app);

} // namespace quendrow::bake
