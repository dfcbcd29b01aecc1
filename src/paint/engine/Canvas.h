#pragma once

#include "paint/engine/Bucket.h"
#include "paint/engine/Dots.h"
#include "platform/stage/Sprite.h"

namespace quendrow {

/// Every picture has colour on white. A drawing has its pencil lines above that, on a clear sheet.
enum class CanvasPlane { Color, Sketch };

/// One plane of the picture on the GPU. From the back it shows the base, which is there for good, a sprite
/// for each stroke that can still be undone, and the stroke in progress.
class Canvas {
public:
    Canvas(Layer& canvasLayer, Renderer& renderer, const CanvasGeometry& geometry, CanvasPlane plane);

    /// How the base and the stroke in progress look when zoomed.
    void setFilter(Filter filter);

    /// Both add to the stroke in progress, but a fill can only be the first thing in it.
    void stamp(const Stamp& stamp);
    void pour(const Fill& fill);
    /// Shows the stroke in progress, all of which must be inside `box`.
    void showStroke(const PixelBox& box);
    /// Turns the stroke in progress, all of which must be inside `box`, into a sprite of the canvas layer.
    Sprite& cutStroke(const PixelBox& box, Filter filter, int tag);
    /// Makes such a sprite part of the base, and removes it.
    void bake(Sprite& stroke);
    void drawSavedLayer(const Texture& layer);
    /// Empties the base and drops the stroke in progress. The sprites are their owner's to remove.
    void clear();

    /// Starts the picture to be saved from the base, and says whether that holds anything.
    bool beginSave();
    void addToSave(const Sprite& stroke) { draw(stroke, saveTarget_); }
    const RenderTarget& saveTarget() const { return saveTarget_; }

private:
    struct Look;
    static const Look& lookOf(CanvasPlane plane);

    void placeOn(const PixelBox& box, Sprite& sprite) const;
    void draw(const Sprite& stroke, RenderTarget& target) const;
    void setHasContent(bool hasContent);

    Layer& canvasLayer_;
    CanvasGeometry geometry_;
    const Look& look_;
    RenderTarget baseTarget_;
    RenderTarget strokeTarget_;
    RenderTarget saveTarget_;
    Sprite& baseSprite_;
    Sprite& strokeSprite_;
    bool hasContent_ = false;
};

} // namespace quendrow
