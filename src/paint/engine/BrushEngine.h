#pragma once

#include "app/AppLifecycle.h"
#include "paint/engine/StrokePath.h"
#include "paint/engine/ToolDots.h"
#include "paint/engine/UndoList.h"

#include <functional>

namespace quendrow {

/// Turns a finger's strokes into paint on a scene's canvas, and takes them back. It reads the tool, its size,
/// the selected colour and the magic switch from the game's status. Points are in the canvas layer's
/// coordinates.
class BrushEngine {
public:
    struct Listener {
        std::function<void(bool erased)> onCommit;
        std::function<void()> onUndo;
    };

    /// Adds an empty, open page to the scene, and must live as long as that runs. In `sketchMode` there is no
    /// magic, and the pencil draws lines that hold the other tools' paint in.
    BrushEngine(Node& scene, AppLifecycle& app, bool sketchMode, Listener listener);
    BrushEngine(const BrushEngine&) = delete;
    BrushEngine& operator=(const BrushEngine&) = delete;

    const CanvasGeometry& geometry() const { return geometry_; }
    Layer& canvasLayer() { return canvasLayer_; }

    /// A stroke in progress goes on with the new tool, unless that paints on the other plane: then it is
    /// committed first. Choosing a tool switches the eraser off.
    void setEraserOn(bool on);
    void chooseTool(PaintTool tool);
    bool eraserOn() const { return eraserOn_; }
    /// To be called when the tool size has changed.
    void rebuildTip();

    void resetRainbow() { colors_.resetRainbow(); }
    void setCurRGB(bool advanceRainbow) { colors_.setCurRGB(advanceRainbow); }
    Rgb currentRGB() const { return colors_.currentRGB(); }
    /// Deals the magic colours out anew.
    void setMagicMat() { colors_.dealMagicColors(); }

    /// Does nothing off the canvas, on a line that the tool cannot cross, or before the last stroke's commit.
    void beginStroke(Point q);
    void addStrokePoint(Point q);
    /// The commit follows a moment later.
    void endStroke();
    /// Ends and commits at once a stroke that is running or waiting.
    void finishStroke();
    bool strokeActive() const { return stroke_.has_value(); }

    /// Takes back the latest committed stroke.
    void runBack();
    void resetCanvas();

    /// Strokes since loading or clearing, without the eraser's and those undone.
    int strokeCount() const { return undoList_.strokeCount(); }
    int strokesAtSave() const { return undoList_.strokesAtSave(); }
    /// A stroke was begun since loading or clearing.
    bool picModified() const { return picModified_; }
    /// A stroke since the last save is still on the canvas. One that both painted and erased is both.
    bool hasUnsavedPaint() const { return unsaved().paint; }
    bool hasUnsavedErasure() const { return unsaved().erasure; }
    void markSaved() { undoList_.markSaved(); }

    /// A colouring picture's regions and a drawing's lines. The maps have the canvas's size.
    void setRegionMap(PixelMap regions) { regions_.setRegionMap(std::move(regions)); }
    void setFillMap(PixelMap map) { regions_.setFillMap(std::move(map)); }
    const PixelMap& fillMap() const { return regions_.fillMap(); }

    void drawSavedLayer(CanvasPlane plane, const Texture& layer) { canvasOf(plane).drawSavedLayer(layer); }
    /// A plane is composed for saving in two steps: first what was loaded or baked, which says whether there
    /// was any, and then the strokes that can still be undone.
    bool beginSave(CanvasPlane plane) { return canvasOf(plane).beginSave(); }
    const RenderTarget& finishSave(CanvasPlane plane);

private:
    /// From the touch-down to the commit.
    struct Stroke {
        CanvasPlane plane;
        std::optional<int> currentRegion; // None for a sketch line, which goes anywhere.
        StrokePath path;
        Trail trail;
        Changes changes = {};
    };

    void setCanvas(Renderer& renderer);
    void setDotMat();
    void setEraserTexture() { tip_ = eraserTip(status_.toolSize); }

    CanvasPlane planeFor(PaintTool tool, bool erasing) const;
    Canvas& canvasOf(CanvasPlane plane) { return canvases_.at(static_cast<std::size_t>(plane)); }
    bool usesBucket() const { return !eraserOn_ && status_.drawTool == PaintTool::Bucket; }
    /// Brush and crayon keep crisp pixels when zoomed.
    bool usesCrispTool() const;
    void setCanvasBlending();
    void finishStrokeUnlessOn(CanvasPlane plane);

    ToolDots toolDots() const;
    ToolStroke forTool(Stroke& stroke) const;
    void lay(Stroke& stroke, const NewPaint& paint);
    void drawsch();
    void makeBackAndRenderClear(const Stroke& stroke);
    void dropStroke();
    Changes unsaved() const;

    GameStatus& status_;
    const Services& services_;
    bool sketchMode_;
    Listener listener_;
    CanvasGeometry geometry_;
    Layer& canvasLayer_;
    std::deque<Canvas> canvases_; // By plane.
    Regions regions_;
    UndoList undoList_{regions_};
    PaintColors colors_;
    Tip tip_;
    bool eraserOn_ = false;
    bool picModified_ = false;
    std::optional<Stroke> stroke_;
};

} // namespace quendrow
