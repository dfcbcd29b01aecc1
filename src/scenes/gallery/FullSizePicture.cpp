/*
 * Shows one saved picture as two sprites on a strip, moves them between thumbnail and full size,
 * and flattens them into one image. Each sheet keeps its own pair of scales, because line art
 * needs others than the paint layers. The strip holds the sprites and this object only points to
 * them, so it must be destroyed while they still exist.
 */
#include "scenes/gallery/FullSizePicture.h"

#include "app/SavedPictureFiles.h"
#include "platform/gfx/RenderTarget.h"

namespace quendrow {
namespace {

constexpr Rank kLower{.z = 502};
constexpr Rank kUpper{.z = 503};

Picture lineArtOf(const CommonS& scene, int pictureNo) {
    Picture lineArt = scene.picture(lineArtName(pictureNo));
    // The other classes show all of it, even where it reaches beyond the canvas.
    if (scene.status.platformType == PlatformType::Pad)
        lineArt.source = kPictureFormats[PlatformType::Pad].artArea();
    return lineArt;
}

void glide(Node& node, Point position, Point scale) {
    // A glide still under way would pull against the new one, for example when shrinking begins
    // before growing has ended.
    node.stopActions();
    node.run(together({scaleTo(kGrowSeconds, scale), moveTo(kGrowSeconds, position)}));
}

} // namespace

FullSizePicture::FullSizePicture(const CommonS& scene, Node& strip, const FData& record, Point centre)
    : renderer_(scene.app.director().renderer()), format_(kPictureFormats[scene.status.platformType]) {
    const SavedPictureFiles files(scene.app.services().folders.writable, record.ifnumber);
    auto& [lower, upper] = sheets_;
    lower = {&strip.add<Sprite>(kLower, Picture(), centre), {1, 1}, format_.paintThumbScale};
    upper = {&strip.add<Sprite>(kUpper, Picture(), centre), {1, 1}, format_.paintThumbScale};

    // A record of any other type leaves both sprites with the empty picture.
    if (record.itype == kDrawing) {
        lower.sprite->setPicture(loadTexture(files.colorLayer));
        upper.sprite->setPicture(loadTexture(files.sketchLayer));
    } else if (record.itype == kColoring) {
        lower.sprite->setPicture(loadTexture(files.colorLayer));
        upper.sprite->setPicture(lineArtOf(scene, record.inumber));
        upper.sprite->scale = upper.fullScale = format_.lineArtFullScale;
        upper.thumbScale = format_.lineArtThumbScale;
    }
}

FullSizePicture::~FullSizePicture() {
    for (const Sheet& sheet : sheets_)
        sheet.sprite->remove();
}

void FullSizePicture::growFrom(Point thumbnail) {
    for (const Sheet& sheet : sheets_) {
        sheet.sprite->scale = sheet.thumbScale;
        // The exchange puts the sprite at the thumbnail and hands back where it stood, which
        // becomes the goal. The sprites must therefore stand at their full-size place when this is
        // called, not in mid-glide.
        glide(*sheet.sprite, std::exchange(sheet.sprite->position, thumbnail), sheet.fullScale);
    }
}

void FullSizePicture::shrinkTo(Point thumbnail) {
    for (const Sheet& sheet : sheets_)
        glide(*sheet.sprite, thumbnail, sheet.thumbScale);
}

std::optional<Image> FullSizePicture::flattened() const {
    RenderTarget target(renderer_, format_.canvasWidth, format_.canvasHeight, withAlpha(kWhite));
    for (const Sheet& sheet : sheets_) {
        if (!sheet.sprite->texture())
            return std::nullopt;
        // This draws the texture and not the sprite's picture, so the source area from lineArtOf
        // plays no part and the target's edges do the cropping.
        target.draw(*sheet.sprite->texture(), {.position = target.center(), .scale = sheet.fullScale});
    }
    return unpremultiplied(target.read());
}

} // namespace quendrow
