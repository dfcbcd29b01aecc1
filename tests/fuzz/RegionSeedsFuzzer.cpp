// Any bytes as a picture's region seeds: each seed that is kept lands on the canvas, and labelling the
// regions of a page of small squares gives a pixel either its old value or a seed's id.

#include "Fuzz.h"
#include "app/PictureFormat.h"
#include "paint/engine/Regions.h"
#include "scenes/coloring/RegionSeedFile.h"

#include <set>

QUENDROW_FUZZ_ENTRY {
    using namespace quendrow;
    constexpr int kSquare = 24;
    constexpr std::size_t kSampleStep = 37;
    constexpr std::array kTypes{PlatformType::Phone, PlatformType::PhoneHD, PlatformType::Pad,
                                PlatformType::Pad9};
    const PlatformType type = kTypes[size % kTypes.size()];
    const std::vector<RegionSeed> seeds = parseRegionSeeds(PropertyList::parse({data, size}));

    // Drawn once for each class: drawing it for every input would take most of the time.
    static const std::array kPages = [&] {
        std::vector<PixelMap> pages;
        for (const PlatformType each : kTypes) {
            const PictureFormat& format = kPictureFormats[each];
            PixelMap& page = pages.emplace_back(format.canvasWidth, format.canvasHeight, kUnlabelledRegion);
            for (int row = 0; row < page.height(); ++row)
                for (int x = 0; x < page.width(); ++x)
                    if (x % kSquare == 0 || row % kSquare == 0)
                        page.at(x, row) = kLineRegion;
        }
        return std::array{pages[0], pages[1], pages[2], pages[3]};
    }();
    PixelMap regionMap = kPages[static_cast<std::size_t>(type)];
    for (const RegionSeed& seed : seeds) {
        promise(seed.id >= 0, "an id is not negative");
        if (const auto pixel = seedPixel(seed, type))
            promise(regionMap.contains(pixel->x, pixel->y), "a seed lands on the canvas");
    }

    labelRegions(regionMap, seeds, type);
    std::set<int> values{kLineRegion, kUnlabelledRegion};
    for (const RegionSeed& seed : seeds)
        values.insert(seed.id);
    // A sample of the pixels: the check is slow under the fuzzer's instrumentation.
    const auto cells = regionMap.cells();
    for (std::size_t i = 0; i < cells.size(); i += kSampleStep)
        promise(values.contains(cells[i]), "a pixel holds its old value or a seed's id");
    return 0;
}
