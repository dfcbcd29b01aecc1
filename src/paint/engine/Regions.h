#pragma once

#include "paint/engine/PixelBox.h"
#include "paint/engine/PixelMap.h"

#include <optional>

namespace quendrow {

/// In a colouring picture's region map: a line, and an area that no seed has reached.
constexpr int kLineRegion = 0;
constexpr int kUnlabelledRegion = 255;

/// In a drawing's fill map: no sketch line here. Each line that crosses a pixel adds one.
constexpr int kOpenPixel = 1;

/// The pixels that one sketch line closes.
using SketchLine = std::vector<Cell>;

/// The pixels inside `box` that a stroke has marked as its line.
SketchLine sketchLineOf(const PixelMap& sketchStrokeMap, const PixelBox& box);

/// The areas that hold paint in. A colouring picture's are fixed. A drawing's lie between its sketch lines,
/// and the one under the finger is found anew for each stroke.
class Regions {
public:
    /// One open area.
    Regions(int width, int height, bool sketchMode);

    /// The region that a stroke from this pixel keeps to, or nothing on a line.
    std::optional<int> enterAt(Cell cell);

    const PixelMap& regionMap() const { return regionMap_; }
    const PixelMap& fillMap() const { return fillMap_; }
    /// Both throw std::invalid_argument for a map of another size.
    void setRegionMap(PixelMap map);
    void setFillMap(PixelMap map);

    void addLine(const SketchLine& line);
    void removeLine(const SketchLine& line);
    void setEmptyCanvas();

private:
    int floodfillEmpty(Cell seed);

    bool sketchMode_;
    PixelMap regionMap_;
    PixelMap fillMap_; // Has no pixels unless this is a drawing.
};

} // namespace quendrow
