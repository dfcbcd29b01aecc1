#include "pictures/LineArt.h"

#include <utility>

namespace quendrow::bake {
namespace {

constexpr int kCoreInset = 2;
/// A region must have room for a disc of paper of this radius. The glint in an eye just has.
constexpr int kSmallestRegionRadius = 3;

Mask coreOf(const Ink& ink) {
    return eroded(maskWhere(ink.width(), ink.height(), [&](Cell cell) { return ink[cell] == kSolidInk; }),
                  kCoreInset);
}

void inkInPockets(Ink& ink) {
    const Areas areas = areasBetween(coreOf(ink));
    const Mask paper =
        maskWhere(ink.width(), ink.height(), [&](Cell cell) { return ink[cell] < kSolidInk / 2; });
    const Mask roomy = eroded(paper, kSmallestRegionRadius);

    std::vector<bool> hasRoom(areas.count + 1);
    ink.forEachCell([&](Cell cell) {
        if (roomy[cell]) {
            hasRoom[areas.ids[cell]] = true;
        }
    });
    ink.forEachCell([&](Cell cell) {
        if (!hasRoom[areas.ids[cell]]) {
            ink[cell] = kSolidInk;
        }
    });
}

} // namespace

LineArt traceLineArt(Ink ink) {
    inkInPockets(ink);
    Mask core = coreOf(ink);
    Areas regions = areasBetween(core);
    return {std::move(ink), std::move(core), std::move(regions)};
}

} // namespace quendrow::bake
