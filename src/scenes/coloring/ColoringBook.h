#pragma once

#include "scenes/coloring/MagicButton.h"
#include "scenes/painting/PaintingScene.h"

namespace quendrow {

/// The colouring scene: a line-art picture whose regions hold the paint in, and magic mode, in which every
/// region has a colour of its own.
class ColoringBook final : public PaintingScene {
public:
    explicit ColoringBook(AppLifecycle& owner) : PaintingScene(owner, SceneId::Coloring) {}
    static std::unique_ptr<Scene> scene(AppLifecycle& app) { return create<ColoringBook>(app); }

private:
    void setColoringMode() override;
    bool setDrawingMode() override;
    void scheduleSaveSteps(SaveChain& chain, double delay) override;
    std::unique_ptr<ToolBar> makeToolBar() override;
    void onCleared() override;

    void setMagic();
    /// A burst and its sound while magic is on, else a click.
    void playMagicOrClick();
    void setMagicShock();

    std::unique_ptr<MagicButton> magicButton_;
    SharedTexture lineArt_;
};

} // namespace quendrow
