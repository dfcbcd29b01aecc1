#pragma once

#include "app/Device.h"
#include "paint/engine/PixelMap.h"
#include "platform/system/Geometry.h"
#include "platform/system/PropertyList.h"

namespace quendrow {

/// A point inside a region of a colouring picture, in a 750 x 960 space with y counted from the top.
struct RegionSeed {
    int id;
    Point position;
};

/// The seeds of a property list, in order. One that is malformed or has a negative id is left out.
std::vector<RegionSeed> parseRegionSeeds(const PropertyList& list);

/// The seeds of a picture; none when its file is missing or malformed.
std::vector<RegionSeed> loadRegionSeeds(const Path& assetFolder, int pictureNo);

/// The column and row of a seed on a class's canvas; nothing when that canvas does not show it.
std::optional<glm::ivec2> seedPixel(const RegionSeed& seed, PlatformType type);

/// Gives the area round each seed the seed's id.
void labelRegions(PixelMap& regionMap, const std::vector<RegionSeed>& seeds, PlatformType type);

} // namespace quendrow
