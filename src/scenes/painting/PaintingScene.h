#pragma once

#include "paint/controls/PaintDialogs.h"
#include "scenes/painting/ButtonBar.h"
#include "scenes/painting/SaveChain.h"
#include "scenes/painting/ToolBar.h"
#include "scenes/painting/TouchRouting.h"
#include "scenes/painting/ZoomBar.h"

namespace quendrow {

/// All that the colouring scene and the drawing scene share: the canvas with its bars and controls, and what
/// their buttons do. A subclass supplies the page and the steps of its save.
class PaintingScene : public CommonS, private PaintDialogs::Owner {
public:
    ~PaintingScene() override { host().hideAdView(); }

    void touchesBegan(Touches touches) override { routing_.began(touches); }
    void touchesMoved(Touches touches) override { routing_.moved(touches); }
    void touchesEnded(Touches touches) override { routing_.ended(touches); }
    void onFrame() override { controls_.chart().cTouchAnimated(); }
    void onSuspend() override { saveChain_.finishNow(); }

protected:
    /// `id` is `SceneId::Drawing` or `SceneId::Coloring`.
    PaintingScene(AppLifecycle& owner, SceneId id);

    /// Builds the bars.
    virtual void setColoringMode();
    /// Puts the page on the canvas. False, with a log line, when it cannot.
    virtual bool setDrawingMode() = 0;
    /// Lines up the steps of a save. The first is due after `delay`.
    virtual void scheduleSaveSteps(SaveChain& chain, double delay) = 0;
    virtual std::unique_ptr<ToolBar> makeToolBar() {
        return std::make_unique<PaletteToolBar>(studio_, controls_);
    }
    /// The canvas has just been emptied.
    virtual void onCleared() { playButtonSound(SoundKind::Menu); }

    void setTouches(bool lock) override;
    void rebuildToolBar();
    /// Draws a layer of a reopened picture back in. False when its file is missing or broken.
    bool loadSavedLayer(CanvasPlane plane, const Path& file);

    BrushEngine engine_;
    Studio studio_;
    OpenPicture picture_;
    PaintControls controls_;
    ButtonBar buttonBar_;

private:
    bool setUp() final;
    bool displayMainMenu();
    void refreshMenus();

    void moveToList();
    void setNew();
    void setBack() { engine_.runBack(); }
    void setSave();
    void setGlasses();
    void setGlassesMinus();
    void goToPainting();
    bool hasUnsavedWork() const;

    void saveandnothing() override { startSave(SaveKind::Plain); }
    void resaveandnothing() override { startSave(SaveKind::Plain); }
    void newsaveandnothing() override { startSave(SaveKind::AsNew); }
    void startSave(SaveKind kind);
    void endSave(bool saved);
    void justClear() override;
    void moveList() override;
    void moveList2();

    std::unique_ptr<ToolBar> toolBar_;
    ZoomBar zoomBar_;
    CanvasZoom zoom_;
    TouchRouting routing_;
    PaintDialogs dialogs_;
    SaveChain saveChain_;
    bool newAskedOnce_ = false;
};

} // namespace quendrow
