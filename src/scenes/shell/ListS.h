#pragma once

#include "scenes/shell/KineticScroll.h"
#include "scenes/shell/PressHighlight.h"

namespace quendrow {

/// The colouring pictures are numbered from 1. The build counts their sources.
constexpr int kLineArtCount = QUENDROW_LINE_ART_COUNT;

/// The picture list: an empty page and then every line-art picture, in three scrolling columns.
class ListS final : public CommonS {
public:
    explicit ListS(AppLifecycle& owner);
    static std::unique_ptr<Scene> scene(AppLifecycle& app) { return create<ListS>(app); }

    void touchesBegan(Touches touches) override;
    void touchesMoved(Touches touches) override;
    void touchesEnded(Touches touches) override;
    void touchesCancelled(Touches touches) override;
    void onFrame() override { scroll_.touchAnimated(); }

private:
    bool setUp() override;
    void displayMainMenu();
    void addItems();
    void setScrollRange();
    void scrollToItem(int item);
    std::optional<int> itemAt(Point onScreen) const;

    void moveToHome() { moveOn(SceneId::Menu); }
    void moveDrawing() { moveOn(SceneId::Drawing); }
    void moveColoring() { moveOn(SceneId::Coloring); }
    void moveOn(SceneId next);

    bool returnedFromColoring_;
    Layer& listLayer_;
    KineticScroll scroll_;
    PressHighlight pressHighlight_;
};

} // namespace quendrow
