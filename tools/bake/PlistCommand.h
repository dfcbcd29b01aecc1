#pragma once

#include <CLI/CLI.hpp>

namespace quendrow::bake {

/// Adds `plist`, which copies a property list once it is sure that the app could read it.
void addPlistCommand(CLI::App& app);

} // namespace quendrow::bake
