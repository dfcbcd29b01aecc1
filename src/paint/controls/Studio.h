#pragma once

#include "paint/engine/BrushEngine.h"
#include "scenes/shell/CommonS.h"

namespace quendrow {

/// What every control of a painting scene works with.
struct Studio {
    CommonS& scene;
    GameStatus& status;
    BrushEngine& engine;
    bool sketchMode;

    /// Ranks are written for the colouring scene; the drawing scene has its controls 100 lower.
    int rankOffset() const { return sketchMode ? -100 : 0; }
    Rank rank(Rank inColoringScene) const { return inColoringScene + rankOffset(); }

    bool magicMode() const { return !sketchMode && status.magicEnable; }
    /// Whether the next stroke is made by this tool, and not by the eraser.
    bool paintsWith(PaintTool tool) const { return status.drawTool == tool && !engine.eraserOn(); }

    /// The canvas's bottom edge, where the bars end and the pop-ups begin.
    float barsTop() const { return static_cast<float>(engine.geometry().canvasBottomOffset); }
};

} // namespace quendrow
