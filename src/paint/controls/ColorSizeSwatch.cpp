/*
 * Dresses a single sprite from the shared tool, eraser, magic and colour state. refresh() settles
 * picture and tint, then hands over to resetCircleSize(), which a change of size alone can call
 * directly. dressSample() copies the sprite's present texture and tint, so after a change of tool
 * or colour refresh() has to run before it.
 */
#include "paint/controls/ColorSizeSwatch.h"

#include "paint/controls/SwatchShape.h"

namespace quendrow {
namespace {

constexpr Rank kSwatch{803, 805};
constexpr int kSquareSide = 88;

constexpr PerDevice<float> kBaseScales{.phone = 0.774f, .phoneHD = 0.9f, .pad = 0.748f, .pad9 = 0.748f};
constexpr PerDevice<float> kBucketScales{.phone = 0.86f, .phoneHD = 1, .pad = 0.72f, .pad9 = 0.72f};
constexpr std::array<float, kToolSizeCount> kSizeFactors{0.5f, 0.62f, 0.75f, 0.87f, 1};
constexpr std::array<float, kToolSizeCount> kPencilFactors{0.23f, 0.28f, 0.33f, 0.38f, 0.43f};

} // namespace

ColorSizeSwatch::ColorSizeSwatch(const Studio& studio)
    : studio_(studio), disc_(getSizeButtonMask(studio.scene.app.services().folders.assets)),
      square_(makeTexture(Image(kSquareSide, kSquareSide, withAlpha(kWhite)))),
      sprite_(studio.scene.add<Sprite>(studio.rank(kSwatch), Picture())) {}

void ColorSizeSwatch::refresh() {
    const bool bucket = studio_.paintsWith(PaintTool::Bucket);
    const bool eraser = studio_.engine.eraserOn();
    // The eraser outranks magic. It also makes `bucket` false, so erasing shows the plain white
    // disc whatever tool is selected.
    const bool magic = studio_.magicMode() && !eraser;
    if (magic)
        sprite_.setPicture(studio_.scene.picture(bucket ? "rainbowrect.png" : "rainbowcircle.png"));
    else
        sprite_.setPicture(bucket ? square_ : disc_);
    // The rainbow pictures bring their own colours, so they are tinted white, which leaves them
    // unchanged.
    sprite_.tint = magic || eraser ? kWhite : studio_.engine.currentRGB();
    resetCircleSize();
}

void ColorSizeSwatch::resetCircleSize() {
    sprite_.scale = Point(studio_.paintsWith(PaintTool::Bucket)
                              ? kBucketScales[studio_.status.platformType]
                              : scaleFor(studio_.status.toolSize, studio_.paintsWith(PaintTool::Pencil)));
}

void ColorSizeSwatch::dressSample(Sprite& sample, int toolSize) const {
    sample.setPicture(sprite_.texture());
    sample.tint = sprite_.tint;
    sample.scale = Point(scaleFor(toolSize, studio_.status.drawTool == PaintTool::Pencil));
}

float ColorSizeSwatch::scaleFor(int toolSize, bool pencil) const {
    return kBaseScales[studio_.status.platformType] * (pencil ? kPencilFactors : kSizeFactors)[toolSize - 1];
}

} // namespace quendrow
