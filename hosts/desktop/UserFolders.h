#pragma once

#include "platform/system/Files.h"

#include <string>

namespace quendrow {

/// One folder for each device under the XDG data home, because their canvases differ in size.
Path defaultDataFolder(const std::string& device);

/// The user's Pictures folder, under whatever name the desktop has given it.
Path defaultExportFolder();

/// The assets beside the folder that holds the program.
Path defaultAssetFolder();

} // namespace quendrow
