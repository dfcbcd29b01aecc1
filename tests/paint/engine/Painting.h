#pragma once

#include "Grids.h"
#include "paint/engine/ColorTable.h"
#include "support/Easel.h"

namespace quendrow {

/// Entries of `colorTable`.
constexpr int kRedEntry = 3;
constexpr int kBlueEntry = 17;
constexpr Rgba kRedPaint{229, 0, 19, 255};
constexpr Rgba kBluePaint{0, 93, 171, 255};
constexpr Rgba kPaper{255, 255, 255, 255};

/// An easel with the thinnest brush and red paint.
template <bool SketchMode>
struct Painting : testing::Test, Easel {
    Painting() : Easel(SketchMode) {
        status().magicEnable = false;
        choose(PaintTool::Brush);
        chooseColor(kRedEntry);
    }

    void fill(Cell cell, int colorEntry) {
        choose(PaintTool::Bucket);
        chooseColor(colorEntry);
        stroke({cell});
    }
};

} // namespace quendrow
