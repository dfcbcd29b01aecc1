/*
 * Reads the seeds of a picture and floods its line map with their numbers, one region for each
 * seed's id. A position is first converted to a pixel on the canvas of the device class. Entries
 * that cannot be read and seeds that fall off the canvas are passed over, so one bad entry does
 * not cost the others.
 */
#include "scenes/coloring/RegionSeedFile.h"

#include "app/PageMapping.h"
#include "paint/engine/FloodFill.h"

#include <charconv>
#include <cstdlib>
#include <limits>

namespace quendrow {
namespace {

/// Leading digits count, and a text without any is 0.
std::optional<int> parseId(const std::string& text) {
    // strtoll stops at its own limits on overflow, so a huge number fails the range check. "12abc"
    // gives 12 and "-3" gives nothing.
    const long long id = std::strtoll(text.c_str(), nullptr, 10);
    return id >= 0 && id <= std::numeric_limits<int>::max() ? std::optional(static_cast<int>(id))
                                                            : std::nullopt;
}

/// "{x,y}", with blanks allowed. Not with scanf: the host's locale may want a decimal comma.
std::optional<Point> parsePoint(std::string text) {
    std::erase(text, ' ');
    if (!text.starts_with('{') || !text.ends_with('}'))
        return std::nullopt;
    Point point(0);
    // The checks above leave at least "{}", so a last character exists. It is the closing brace,
    // where both numbers must stop.
    const char* const last = &text.back();
    const auto x = std::from_chars(text.data() + 1, last, point.x);
    // The pointer can be read even if the number runs up to the brace: "{5}" stops there and is
    // refused for want of a comma.
    if (x.ec != std::errc() || *x.ptr != ',')
        return std::nullopt;
    const auto y = std::from_chars(x.ptr + 1, last, point.y);
    // Nothing may stand between the second number and the brace, so "{1,2,3}" is refused.
    return y.ec == std::errc() && y.ptr == last ? std::optional(point) : std::nullopt;
}

using Seeds = std::span<const RegionSeed>;

void flood(PixelMap& regionMap, Seeds seeds, PlatformType type) {
    // The seeds are taken in list order, and the value at the pixel is read just before each
    // flood.
    for (const RegionSeed& seed : seeds)
        if (const auto pixel = seedPixel(seed, type))
            floodfill(regionMap, pixel->x, pixel->y, seed.id, regionMap.at(pixel->x, pixel->y));
}

void setFloodRect(PixelMap& regionMap, Seeds seeds) {
    flood(regionMap, seeds, PlatformType::Phone);
}

void setFloodRectHD(PixelMap& regionMap, Seeds seeds) {
    flood(regionMap, seeds, PlatformType::PhoneHD);
}

void setFloodRectPad(PixelMap& regionMap, Seeds seeds) {
    flood(regionMap, seeds, PlatformType::Pad);
}

void setFloodRectPad9(PixelMap& regionMap, Seeds seeds) {
    flood(regionMap, seeds, PlatformType::Pad9);
}

} // namespace

std::vector<RegionSeed> parseRegionSeeds(const PropertyList& list) {
    std::vector<RegionSeed> seeds;
    for (const PropertyList& item : list["objects"].items()) {
        const auto where = item["where"].text();
        const auto id = where ? parseId(*where) : std::nullopt;
        // A missing position becomes an empty text, which `parsePoint` refuses.
        const auto position = parsePoint(item["pos"].text().value_or(""));
        if (id && position)
            seeds.push_back({*id, *position});
    }
    return seeds;
}

std::vector<RegionSeed> loadRegionSeeds(const Path& assetFolder, int pictureNo) {
    // Picture 7 reads dict7.plist. A missing or broken file gives no seeds.
    return parseRegionSeeds(PropertyList::load(assetFolder / fmt::format("dict{}.plist", pictureNo)));
}

std::optional<glm::ivec2> seedPixel(const RegionSeed& seed, PlatformType type) {
    // On a canvas 320 wide, an x of 319.9 gives column 319, -0.5 gives 0, and 320 gives nothing.
    const Point p = seedToCanvas(seed.position, type);
    const PictureFormat& format = kPictureFormats[type];
    // Tested before truncating, which would overflow on a wild value. Anything above -1 truncates to 0.
    if (p.x > -1 && p.x < format.canvasWidth && p.y > -1 && p.y < format.canvasHeight)
        return glm::ivec2(p);
    return std::nullopt;
}

void labelRegions(PixelMap& regionMap, const std::vector<RegionSeed>& seeds, PlatformType type) {
    // Listed in PerDevice's field order, so that each reader converts seeds for its own class.
    constexpr PerDevice<void (*)(PixelMap&, Seeds)> kSeedReaders{setFloodRect, setFloodRectHD,
                                                                 setFloodRectPad, setFloodRectPad9};
    kSeedReaders[type](regionMap, seeds);
}

} // namespace quendrow
