/*
 * Decides which area a stroke may paint in. Outside sketch mode that is a plain lookup in the
 * region map. In sketch mode the fill map counts the lines over each pixel, and enterAt() floods a
 * fresh copy of it from the touched pixel, so the region map is overwritten by each successful
 * entry.
 */
#include "paint/engine/Regions.h"

#include "paint/engine/FloodFill.h"

#include <stdexcept>

namespace quendrow {
namespace {

/// No count of lines can be mistaken for it.
constexpr int kFloodedRegion = -1;

void replace(PixelMap& old, PixelMap map) {
    if (map.width() != old.width() || map.height() != old.height())
        throw std::invalid_argument("the map does not fit the canvas");
    old = std::move(map);
}

} // namespace

SketchLine sketchLineOf(const PixelMap& sketchStrokeMap, const PixelBox& box) {
    SketchLine line;
    for (int row = box.minRow; row <= box.maxRow; ++row)
        for (int x = box.minX; x <= box.maxX; ++x)
            if (sketchStrokeMap.at(x, row) != 0)
                line.push_back({x, row});
    return line;
}

Regions::Regions(int width, int height, bool sketchMode)
    : sketchMode_(sketchMode), regionMap_(width, height, kUnlabelledRegion),
      fillMap_(sketchMode ? PixelMap(width, height, kOpenPixel) : PixelMap(0, 0)) {}

std::optional<int> Regions::enterAt(Cell cell) {
    if (sketchMode_)
        return fillMap_.at(cell.x, cell.row) == kOpenPixel ? std::optional(floodfillEmpty(cell))
                                                           : std::nullopt;
    // Only a line turns the stroke away. An unlabelled pixel gives region 255, so a map with no
    // labels acts as one area.
    const int region = regionMap_.at(cell.x, cell.row);
    return region == kLineRegion ? std::nullopt : std::optional(region);
}

int Regions::floodfillEmpty(Cell seed) {
    // The flood works on a copy because the counts must survive for later strokes and for
    // removeLine().
    regionMap_ = fillMap_;
    floodfill(regionMap_, seed.x, seed.row, kFloodedRegion, kOpenPixel);
    return kFloodedRegion;
}

void Regions::setRegionMap(PixelMap map) {
    replace(regionMap_, std::move(map));
}

void Regions::setFillMap(PixelMap map) {
    replace(fillMap_, std::move(map));
}

void Regions::addLine(const SketchLine& line) {
    // A pixel under two lines counts 1 + 2 = 3. Taking one away leaves 2, which is still closed,
    // so removeLine() must get exactly the cells that were added.
    for (const Cell cell : line)
        ++fillMap_.at(cell.x, cell.row);
}

void Regions::removeLine(const SketchLine& line) {
    for (const Cell cell : line)
        --fillMap_.at(cell.x, cell.row);
}

void Regions::setEmptyCanvas() {
    std::ranges::fill(fillMap_.cells(), kOpenPixel);
}

} // namespace quendrow
