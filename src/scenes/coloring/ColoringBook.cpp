/*
 * Adds line art and magic mode to the painting scene. `setDrawingMode` loads the picture, derives
 * the numbered region map that the engine works with and puts the line art on the canvas layer. A
 * tap on the magic button flips one flag, and the sound, the button and the tool bar follow it.
 * Saving runs as timed steps that end in a commit.
 */
#include "scenes/coloring/ColoringBook.h"

#include "app/PictureFormat.h"
#include "app/SettingKeys.h"
#include "platform/stage/ParticleBurst.h"
#include "scenes/coloring/LineArt.h"
#include "scenes/coloring/MagicToolBar.h"
#include "scenes/coloring/RegionSeedFile.h"

namespace quendrow {
namespace {

constexpr Rank kLineArt{604, 605};
constexpr Rank kMagicBurst{.z = 700};

} // namespace

void ColoringBook::setColoringMode() {
    PaintingScene::setColoringMode();
    magicButton_ = std::make_unique<MagicButton>(*this, buttonBar_, [this] { setMagic(); });
}

bool ColoringBook::setDrawingMode() {
    const Path& assets = app.services().folders.assets;
    // Loaded first, so that a failure returns before any member has changed.
    std::optional<Image> lineArt = loadLineArt(assets, picture_.pictureNo());
    if (!lineArt)
        return false;
    if (picture_.fromGallery)
        picture_.hasSavedRecord = loadSavedLayer(CanvasPlane::Color, picture_.files().colorLayer);

    // The map is taken from the straight pixels, because the image is moved away below and
    // premultiplied for drawing.
    PixelMap regionMap = lineMapOf(*lineArt, status.platformType);
    labelRegions(regionMap, loadRegionSeeds(assets, picture_.pictureNo()), status.platformType);
    engine_.setRegionMap(std::move(regionMap));
    engine_.setMagicMat();

    lineArt_ = makeTexture(premultiplied(std::move(*lineArt)));
    const PictureFormat& format = kPictureFormats[status.platformType];
    const Point center(engine_.geometry().canvasCenterX, engine_.geometry().canvasCenterY);
    engine_.canvasLayer().add<Sprite>(kLineArt, Picture(lineArt_, format.artArea()), center).scale =
        format.lineArtFullScale;
    return true;
}

void ColoringBook::scheduleSaveSteps(SaveChain& chain, double delay) {
    constexpr double kStep = SaveChain::kStepSeconds;
    // The colour layer goes at `delay`, the thumbnail one step later and the commit two steps
    // later, once both are written. The steps hold `chain` by reference, so it must outlive the
    // last of them.
    chain.after(delay, {"saveandnothing2", "newsaveandnothing2"},
                [&chain] { return chain.writeLayer(CanvasPlane::Color); });
    chain.after(delay + kStep, {"saveandnothing3", "newsaveandnothing3"}, [this, &chain] {
        return chain.writeThumbnail(*lineArt_, kPictureFormats[status.platformType].lineArtThumbScale);
    });
    chain.after(delay + 2 * kStep, {"saveandnothinglast", "newsaveandnothinglast"},
                [&chain] { return chain.commit(); });
}

std::unique_ptr<ToolBar> ColoringBook::makeToolBar() {
    // The flag is read only while the bar is being built, so a change of mode needs a rebuild, as
    // in `setMagic`.
    return status.magicEnable ? std::make_unique<MagicToolBar>(studio_, controls_)
                              : PaintingScene::makeToolBar();
}

void ColoringBook::onCleared() {
    playMagicOrClick();
    engine_.setMagicMat();
}

void ColoringBook::setMagic() {
    // Flipped before anything else, since the sound, the button and the new tool bar all depend on
    // the new value.
    status.magicEnable = !status.magicEnable;
    status.settings.set(setting::kMagicEnable, status.magicEnable);
    playMagicOrClick();
    magicButton_->show(status.magicEnable);
    if (status.magicEnable)
        engine_.setMagicMat();
    rebuildToolBar();
}

void ColoringBook::playMagicOrClick() {
    if (status.magicEnable)
        setMagicShock();
    playButtonSound(status.magicEnable ? SoundKind::Magic : SoundKind::Menu);
}

void ColoringBook::setMagicShock() {
    // The first burst sits half the advertisement's height below the top edge: a scene 480 high
    // with an advertisement of 50 puts it at y = 455.
    const std::array<std::pair<const char*, Point>, 4> bursts{{
        {"magic.plist", {size.width / 2, size.height - status.adHeight * 0.5}},
        {"magic2.plist", {size.width / 2, studio_.barsTop() / 2}},
        {"magic3.plist", at(-0.05, 0.5)},
        {"magic4.plist", at(1.05, 0.5)},
    }};
    const Services& services = app.services();
    // One draw from the app's shared source gives an index from 0 to 3, so a seeded run repeats
    // its choice.
    const auto& [file, place] = bursts[services.random.below(bursts.size())];
    add<ParticleBurst>(kMagicBurst, PropertyList::load(services.folders.assets / file),
                       app.director().textures(), services.random, place);
}

} // namespace quendrow
