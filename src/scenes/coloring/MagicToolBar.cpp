/*
 * Lays the tools out in a row, each as a button with an icon at the same place, and ends the row
 * with the size toggle. A highlight sprite marks the current tool by taking over the position of
 * its icon, which is found by tag.
 */
#include "scenes/coloring/MagicToolBar.h"

#include "paint/controls/ToolIcons.h"

namespace quendrow {
namespace {

constexpr Rank kIcons{803, 810};
constexpr Rank kHighlight{803, 816};

struct MagicLayout {
    float firstX;
    float step;
    float cellSide;
    float iconScale;
    float highlightScale;
};

constexpr PerDevice<MagicLayout> kLayouts{
    .phone = {.firstX = 64, .step = 104, .cellSide = 90, .iconScale = 0.86f, .highlightScale = 0.9f},
    .phoneHD = {.firstX = 104, .step = 112, .cellSide = 100, .iconScale = 1, .highlightScale = 1},
    .pad = {.firstX = 104, .step = 112, .cellSide = 100, .iconScale = 1, .highlightScale = 1},
    .pad9 = {.firstX = 88, .step = 120, .cellSide = 70, .iconScale = 0.72f, .highlightScale = 0.7f},
};

Rank iconRank(PaintTool tool) {
    // The tag depends on the tool and not on its cell, so the lookup works in whatever order the
    // row stands.
    return kIcons.nth(static_cast<int>(tool));
}

} // namespace

MagicToolBar::MagicToolBar(const Studio& studio, PaintControls& controls) : ToolBar(studio, controls) {
    const MagicLayout& layout = kLayouts[studio.status.platformType];
    const Picture clear = studio.scene.picture("bgbtntrans.png", {layout.cellSide, layout.cellSide});
    int cell = 0;
    for (const PaintTool tool : kToolRow) {
        // On a phone the cells stand at 64, 168, 272 and so on; after five tools the toggle comes
        // at 64 + 104 * 5 = 584.
        const Point place = placeAt(layout.firstX + layout.step * cell);
        // `cell` is captured by value, so each button keeps its own number while the loop counts
        // on.
        menu().add<Button>({}, ButtonPictures{clear, clear}, place, 1,
                           [this, cell] { controls_.pressToolButton(cell); });
        nodes_.add<Sprite>(iconRank(tool), studio.scene.picture(toolIcon(tool)), place, layout.iconScale);
        ++cell;
    }
    addSizeToggle(layout.firstX + layout.step * cell, 1);
    highlight_ = &nodes_.add<Sprite>(kHighlight, studio.scene.picture("btntransback.png"), Point(),
                                     layout.highlightScale);
    // Comes last, because it needs both the highlight and the icons to exist.
    highlightDrawTool();
}

void MagicToolBar::highlightDrawTool() {
    highlight_->position = studio_.scene.childByTag(iconRank(studio_.status.drawTool).tag)->position;
}

} // namespace quendrow
