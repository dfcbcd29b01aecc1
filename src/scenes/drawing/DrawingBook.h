#pragma once

#include "scenes/painting/PaintingScene.h"

namespace quendrow {

/// The drawing scene: an empty page on which pencil lines lie on a layer of their own and hold the other
/// tools' paint in.
class DrawingBook final : public PaintingScene {
public:
    explicit DrawingBook(AppLifecycle& owner) : PaintingScene(owner, SceneId::Drawing) {}
    static std::unique_ptr<Scene> scene(AppLifecycle& app) { return create<DrawingBook>(app); }

private:
    bool setDrawingMode() override;
    void setFromGalleryCanvas();
    void scheduleSaveSteps(SaveChain& chain, double delay) override;
    void drawSave(SaveChain& chain);
    bool saveDataFile(SaveChain& chain) const;
    void showTips();
    void closeTips();
};

} // namespace quendrow
