/*
 * Keeps one plane in three canvas-sized render targets: the finished base, the stroke in progress,
 * and a copy put together for saving. Stamps and fills collect in the stroke target until
 * `cutStroke` moves them into a sprite of their own. Such a sprite can later be baked into the
 * base or added to the save.
 */
#include "paint/engine/Canvas.h"

namespace quendrow {
namespace {

constexpr Placement kWholeCanvas{.anchor = {0, 0}};

} // namespace

struct Canvas::Look {
    Rgba paper;
    Rank base;
    int undoZ;
    Rank stroke;
};

const Canvas::Look& Canvas::lookOf(CanvasPlane plane) {
    // Static, because `look_` keeps a reference to one of them. The sketch plane's numbers, 604 to
    // 606, follow on from the colour plane's 601 to 603, so the planes do not interleave.
    static constexpr Look kColor{withAlpha(kWhite), {601, 601}, 602, {603, 602}};
    static constexpr Look kSketch{kTransparent, {604, 603}, 605, {606, 604}};
    return plane == CanvasPlane::Sketch ? kSketch : kColor;
}

Canvas::Canvas(Layer& canvasLayer, Renderer& renderer, const CanvasGeometry& geometry, CanvasPlane plane)
    : canvasLayer_(canvasLayer), geometry_(geometry), look_(lookOf(plane)),
      baseTarget_(renderer, geometry.canvasWidth, geometry.canvasHeight, look_.paper),
      strokeTarget_(renderer, geometry.canvasWidth, geometry.canvasHeight, kTransparent),
      saveTarget_(renderer, geometry.canvasWidth, geometry.canvasHeight, look_.paper),
      baseSprite_(canvasLayer.add<Sprite>(look_.base, baseTarget_.texture(), geometry.center())),
      strokeSprite_(canvasLayer.add<Sprite>(look_.stroke, Picture())) {
    // Hides the sketch plane's empty base from the start, while the colour plane shows its white
    // paper.
    setHasContent(false);
}

void Canvas::setFilter(Filter filter) {
    baseSprite_.filter = strokeSprite_.filter = filter;
}

void Canvas::stamp(const Stamp& stamp) {
    strokeTarget_.draw(Texture(stamp.image), stamp.placement);
}

void Canvas::pour(const Fill& fill) {
    strokeTarget_.write(fill.box.minX, fill.box.minRow, fill.image);
}

void Canvas::showStroke(const PixelBox& box) {
    const Point corner(box.minX, box.minRow);
    const Point extent(box.width(), box.height());
    strokeSprite_.setPicture({strokeTarget_.texture(), {corner.x, corner.y, extent.x, extent.y}});
    strokeSprite_.visible = true;
    placeOn(box, strokeSprite_);
}

void Canvas::placeOn(const PixelBox& box, Sprite& sprite) const {
    sprite.anchor = kTopLeftAnchor;
    // `cornerOf` measures from the canvas's bottom edge, but sprites live in the layer, so the
    // offset is added. With a height of 400 and an offset of 100, row 30 is at 370 in a target and
    // 470 in the layer.
    sprite.position = geometry_.cornerOf(box) + Point(0, geometry_.canvasBottomOffset);
}

Sprite& Canvas::cutStroke(const PixelBox& box, Filter filter, int tag) {
    const SharedTexture paint =
        makeTexture(strokeTarget_.read(box.minX, box.minRow, box.width(), box.height()));
    // Blanks the box for the next stroke, and must follow the read that copies it. Paint outside
    // the box would stay behind in the target.
    strokeTarget_.write(box.minX, box.minRow, Image(box.width(), box.height()));
    strokeSprite_.visible = false;
    auto& stroke = canvasLayer_.add<Sprite>({look_.undoZ, tag}, paint);
    placeOn(box, stroke);
    stroke.filter = filter;
    return stroke;
}

void Canvas::bake(Sprite& stroke) {
    // Drawn before the removal, since the sprite supplies both the texture and the position.
    draw(stroke, baseTarget_);
    stroke.remove();
    setHasContent(true);
}

void Canvas::drawSavedLayer(const Texture& layer) {
    baseTarget_.draw(layer, kWholeCanvas);
    setHasContent(true);
}

void Canvas::clear() {
    baseTarget_.clear(look_.paper);
    setHasContent(false);
    strokeTarget_.clear(kTransparent);
    strokeSprite_.visible = false;
}

bool Canvas::beginSave() {
    saveTarget_.clear(look_.paper);
    if (hasContent_)
        saveTarget_.draw(*baseTarget_.texture(), kWholeCanvas);
    // Speaks for the base alone: strokes that are still sprites do not count, and come in through
    // `addToSave`.
    return hasContent_;
}

void Canvas::draw(const Sprite& stroke, RenderTarget& target) const {
    // Takes off the offset that `placeOn` added, which brings the sprite back to the target's
    // coordinates.
    target.draw(*stroke.texture(), {.position = stroke.position - Point(0, geometry_.canvasBottomOffset),
                                    .anchor = kTopLeftAnchor});
}

void Canvas::setHasContent(bool hasContent) {
    hasContent_ = hasContent;
    // A transparent target is hidden, because it would cost every frame as much as a full one.
    baseSprite_.visible = hasContent || look_.paper != kTransparent;
}

} // namespace quendrow
