/*
 * Opens a drawing and saves it again. A picture from the gallery gets back its colour layer,
 * sketch layer and fill map, and the first visits put the tips over the page. Saving is a row of
 * timed steps on a SaveChain: colour layer, sketch layer, thumbnail, then the fill map and the
 * commit.
 */
#include "scenes/drawing/DrawingBook.h"

#include "app/PictureFormat.h"
#include "app/SettingKeys.h"
#include "scenes/drawing/FillMapFile.h"
#include "scenes/drawing/TipsOverlay.h"

namespace quendrow {
namespace {

constexpr int kVisitsWithTips = 3;
constexpr double kStep = SaveChain::kStepSeconds;

} // namespace

bool DrawingBook::setDrawingMode() {
    if (picture_.fromGallery) {
        loadSavedLayer(CanvasPlane::Color, picture_.files().colorLayer);
        // The sketch layer alone decides whether there is a saved record; the colour layer's
        // result is dropped.
        picture_.hasSavedRecord = loadSavedLayer(CanvasPlane::Sketch, picture_.files().sketchLayer);
        setFromGalleryCanvas();
    }
    if (status.tipsCount < kVisitsWithTips)
        showTips();
    return true;
}

void DrawingBook::setFromGalleryCanvas() {
    const CanvasGeometry& canvas = engine_.geometry();
    // A missing file counts as empty data, which decodes to a map that is open everywhere.
    const Bytes data = readFile(picture_.files().fillMap).value_or(Bytes{});
    engine_.setFillMap(decodeFillMap(data, canvas.canvasWidth, canvas.canvasHeight));
}

void DrawingBook::scheduleSaveSteps(SaveChain& chain, double delay) {
    chain.after(delay, {"coloringSaveLast", "newColoringSaveLast"},
                [&chain] { return chain.writeLayer(CanvasPlane::Color); });
    chain.after(delay + kStep, {"drawSave", "newDrawSave"}, [this, &chain] {
        drawSave(chain);
        return true;
    });
}

void DrawingBook::drawSave(SaveChain& chain) {
    // The later delays build on what prepareLayer returns, so these steps are added when drawSave
    // runs and not before.
    const double delay = chain.prepareLayer(CanvasPlane::Sketch);
    chain.after(delay, {"drawSave1", "newDrawSave1"},
                [&chain] { return chain.writeLayer(CanvasPlane::Sketch); });
    chain.after(delay + kStep, {"albumSave", "newAlbumSave"}, [this, &chain] {
        return chain.writeThumbnail(chain.layer(CanvasPlane::Sketch),
                                    kPictureFormats[status.platformType].paintThumbScale);
    });
    // A fill map that fails to write keeps the commit from running.
    chain.after(delay + 2 * kStep, {"saveUserDefault", "newSaveUserDefault"},
                [this, &chain] { return saveDataFile(chain) && chain.commit(); });
}

bool DrawingBook::saveDataFile(SaveChain& chain) const {
    return chain.writeFillMap(encodeFillMap(engine_.fillMap()));
}

void DrawingBook::showTips() {
    setTouches(true);
    addTipsOverlay(*this, [this] { closeTips(); });
}

void DrawingBook::closeTips() {
    // The count grows on closing, not on showing: from 2 it is stored as 3, and the next visit
    // shows no tips.
    status.settings.set(setting::kTipsCount, ++status.tipsCount);
    status.settings.flush();
    setTouches(false);
}

} // namespace quendrow
