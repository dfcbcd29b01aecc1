#pragma once

#include "pictures/ColoringPage.h"

#include <string>

namespace quendrow::bake {

/// The XML property list from which the app labels a picture's regions.
std::string seedFileText(const std::vector<RegionSeed>& seeds);

} // namespace quendrow::bake
