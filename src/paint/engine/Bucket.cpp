/*
 * Paints a whole region at once from a single touched pixel. One pass over the region map finds
 * the tightest box around the pixels that share the touched id, and a second writes opaque ink for
 * those and zero for the rest.
 */
#include "paint/engine/Bucket.h"

#include <bit>

namespace quendrow {
namespace {

PixelBox boxOfRegionAt(const PixelMap& regionMap, Cell touched) {
    const int region = regionMap.at(touched.x, touched.row);
    // Starting from the touched pixel keeps the box from ever being empty, which `joinedWith`
    // requires.
    PixelBox box = PixelBox::around(touched, 0);
    for (int row = 0; row < regionMap.height(); ++row) {
        const std::span<const int> cells = regionMap.row(row);
        const auto first = std::ranges::find(cells, region);
        if (first == cells.end())
            continue;
        // The base of a reverse iterator lies one past its match: for region 7 in 4 7 7 4 it is
        // column 3, so `last` is column 2.
        const auto last = std::find(cells.rbegin(), cells.rend(), region).base() - 1;
        box = box.joinedWith(
            {static_cast<int>(first - cells.begin()), static_cast<int>(last - cells.begin()), row, row});
    }
    return box;
}

} // namespace

Fill fillRegion(const Ink& ink, Cell touched) {
    const int region = ink.regionMap.at(touched.x, touched.row);
    const PixelBox box = boxOfRegionAt(ink.regionMap, touched);
    Image image(box.width(), box.height());
    // As one number, which the compiler handles several pixels at a time.
    const auto paint = std::bit_cast<std::uint32_t>(withAlpha(ink.colorOf(region)));
    for (int row = 0; row < image.height; ++row)
        std::ranges::transform(ink.regionMap.row(box.minRow + row).subspan(box.minX, image.width),
                               &image.at(0, row),
                               [=](int id) { return std::bit_cast<Rgba>(id == region ? paint : 0U); });
    return {box, std::move(image)};
}

} // namespace quendrow
