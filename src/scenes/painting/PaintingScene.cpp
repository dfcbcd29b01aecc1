/*
 * Ties the canvas, bars, dialogs and save steps of a painting scene together and carries out its
 * buttons. A tap first finishes the running stroke, then acts on the engine, switches the zoom
 * mode or opens a dialog, whose answer comes back through the overridden owner methods. A save
 * runs from `startSave` through timed steps to `endSave`, which may leave the scene.
 * `refreshMenus` works out what is shown and enabled from the touch lock, the colour chart and the
 * zoom mode, so a change to one of these must be followed by that call.
 */
#include "scenes/painting/PaintingScene.h"

#include "paint/controls/BarLayout.h"

namespace quendrow {
namespace {

constexpr Rank kBackground{1, 1};
constexpr Rank kToolBarBackground{800, 801};
constexpr Rank kBannerStrip{2300, 2301};
constexpr double kLeaveAfterSaveSeconds = 0.2;

} // namespace

// Members are built in the order the header declares them, so `studio_` exists before the parts
// that take it. `announce` stores this scene's id and returns the one before: coming from the
// gallery means a reopened picture, coming from elsewhere a new one. The callbacks use
// `controls_`, `buttonBar_` and `toolBar_`, so none may fire before `rebuildToolBar` has run.
PaintingScene::PaintingScene(AppLifecycle& owner, SceneId id)
    : CommonS(owner), engine_(*this, owner, id == SceneId::Drawing,
                              {.onCommit =
                                   [this](bool erased) {
                                       if (!erased)
                                           controls_.setSizeButtonUp(false, true);
                                   },
                               .onUndo = [this] { playButtonSound(SoundKind::Menu); }}),
      studio_{.scene = *this, .status = status, .engine = engine_, .sketchMode = id == SceneId::Drawing},
      picture_(status, owner.services().folders.writable, studio_.sketchMode ? kDrawing : kColoring,
               announce(id) == SceneId::Gallery),
      controls_(studio_, {.onToolChosen = [this] { toolBar_->showDrawTool(); },
                          .setEraserScale = [this](bool on) { buttonBar_.setEraserScale(on); },
                          .onChartToggled = [this] { refreshMenus(); }}),
      buttonBar_(studio_), zoomBar_(
                               studio_, [this] { setGlassesMinus(); }, [this] { goToPainting(); }),
      zoom_(studio_), routing_(engine_, controls_, zoom_), dialogs_(studio_, *this),
      saveChain_(studio_, picture_, [this](bool saved) { endSave(saved); }) {}

// The row of a reopened picture is read before anything is built, because its picture and file
// numbers come from there. A false result makes `create` return null.
bool PaintingScene::setUp() {
    if ((picture_.fromGallery && !picture_.getGalleryData()) || !displayMainMenu())
        return false;
    host().adstatus(1);
    host().showAdView();
    return true;
}

bool PaintingScene::displayMainMenu() {
    // The canvas, the bars and the banner cover it at every zoom, and it would cost a fifth of each frame.
    addBackdrop(*this, kBackground, "bgwhite.png").visible = false;
    addStrip(kBannerStrip, "bgtopbottom.png", size.height - status.adHeight, status.adHeight);
    // The bars come before the page because `refreshMenus` uses `toolBar_` unchecked, and that is
    // null until they are built.
    setColoringMode();
    return setDrawingMode();
}

void PaintingScene::setColoringMode() {
    // A second finger can press these in mid-stroke, and each must see that stroke as done.
    const auto addButton = [this](const char* picture, std::function<void()> action) {
        buttonBar_.add(buttonPictures(picture), [this, action = std::move(action)] {
            engine_.finishStroke();
            action();
        });
    };
    addButton("btnlistback.png", [this] { moveToList(); });
    addButton("btnnew.png", [this] { setNew(); });
    addButton("btnback.png", [this] { setBack(); });
    addButton("btnglasses.png", [this] { setGlasses(); });
    addButton("btnsave.png", [this] { setSave(); });
    buttonBar_.addEraser([this] { controls_.setEraser(); });

    const float bottom = buttonBarHeight(studio_);
    // Fills the band between the two heights: with `bottom` at 100 and the top of the bars at 250,
    // the strip is 150 high.
    addStrip(studio_.rank(kToolBarBackground), "bgmiddlemenu2.png", bottom, studio_.barsTop() - bottom);
    rebuildToolBar();
}

void PaintingScene::rebuildToolBar() {
    // The old bar must be gone before the new one is built. With a plain assignment, the
    // destructor of an old palette bar would run last and hide the colour row that the new one had
    // just shown.
    toolBar_.reset();
    toolBar_ = makeToolBar();
    controls_.setSizeButtonUp(true, false);
}

bool PaintingScene::loadSavedLayer(CanvasPlane plane, const Path& file) {
    const SharedTexture layer = loadTexture(file);
    if (layer)
        engine_.drawSavedLayer(plane, *layer);
    return layer != nullptr;
}

void PaintingScene::setTouches(bool lock) {
    routing_.touchesLocked = lock;
    refreshMenus();
}

// In zoom mode with nothing covered, the button bar stays enabled but is hidden, while the tool
// bar is disabled and lies under the zoom bar.
void PaintingScene::refreshMenus() {
    const bool covered = routing_.touchesLocked || controls_.chart().chartOpen();
    buttonBar_.menu().enabled = !covered;
    buttonBar_.menu().visible = !zoom_.zoomMode();
    toolBar_->menu().enabled = !covered && !zoom_.zoomMode();
    controls_.setPopUpsEnabled(!covered);
    zoomBar_.setShown(zoom_.zoomMode());
}

void PaintingScene::moveToList() {
    playButtonSound(SoundKind::Menu);
    if (hasUnsavedWork())
        dialogs_.showDialog(DialogKind::SaveAndExit);
    else
        moveList();
}

bool PaintingScene::hasUnsavedWork() const {
    // The count catches undoing past the save. Erasing is no work on a page that was never anything but
    // white.
    const int strokes = engine_.strokeCount();
    // Saved at 5 strokes and undone to 4, the count differs, so there is work to save. Undone to
    // 0, the count no longer decides and the engine's flags do.
    return (strokes != 0 && strokes != engine_.strokesAtSave()) || engine_.hasUnsavedPaint() ||
           (engine_.hasUnsavedErasure() && picture_.hasRow());
}

void PaintingScene::setNew() {
    playButtonSound(SoundKind::Menu);
    // A reopened picture has something to clear before any stroke is made.
    const bool firstAsk = picture_.fromGallery && !std::exchange(newAskedOnce_, true);
    // After that first press, and from the start on a new picture, a press without a stroke to
    // clear does nothing but click.
    if (firstAsk || (engine_.picModified() && engine_.strokeCount() > 0))
        dialogs_.showDialog(DialogKind::Clear);
}

void PaintingScene::setSave() {
    playButtonSound(SoundKind::Menu);
    dialogs_.showDialog(picture_.hasSavedRecord ? DialogKind::SaveOverOrAsNew : DialogKind::Save);
}

void PaintingScene::setGlasses() {
    playButtonSound(SoundKind::Menu);
    // Closed here because the touch routing closes them only when a stroke begins, which cannot
    // happen in zoom mode.
    controls_.closePopUps();
    zoom_.setZoomMode(true);
    refreshMenus();
}

void PaintingScene::setGlassesMinus() {
    // Has to be asked for separately, since leaving zoom mode keeps the zoom.
    zoom_.zoomOut();
    goToPainting();
}

void PaintingScene::goToPainting() {
    playButtonSound(SoundKind::Menu);
    zoom_.setZoomMode(false);
    refreshMenus();
}

void PaintingScene::startSave(SaveKind kind) {
    playButtonSound(SoundKind::Menu);
    dialogs_.showSaving();
    saveChain_.start(kind);
    // Needs the save that `start` has just created, because `after` puts the steps into it.
    scheduleSaveSteps(saveChain_, saveChain_.prepareLayer(CanvasPlane::Color));
}

void PaintingScene::endSave(bool saved) {
    if (!saved)
        return dialogs_.showNotSaved();
    // Reached only on success, so after a failed save the strokes still count as unsaved work.
    engine_.markSaved();
    dialogs_.closeDialogNull();
    if (dialogs_.exitAfterSave()) {
        // A stroke begun in this last moment would be lost.
        setTouches(true);
        scheduleOnce("moveList2", kLeaveAfterSaveSeconds, [this] { moveList2(); });
    }
}

void PaintingScene::justClear() {
    engine_.resetCanvas();
    onCleared();
    dialogs_.closeDialogNull();
}

void PaintingScene::moveList() {
    playButtonSound(SoundKind::Menu);
    moveList2();
}

// A new picture leads back to the list even once it has been saved, because `fromGallery` is fixed
// at construction.
void PaintingScene::moveList2() {
    leaveFor(picture_.fromGallery ? SceneId::Gallery : SceneId::List);
}

} // namespace quendrow
