/*
 * Builds the band of tools from a layout chosen by device. The base class holds the nodes and the
 * menu, a variant fills them, and taps go on to the shared `PaintControls`. The colour row and the
 * swatch belong to those controls, so a bar only shows, hides or places them.
 */
#include "scenes/painting/ToolBar.h"

#include "paint/controls/BarLayout.h"
#include "paint/controls/ToolIcons.h"

namespace quendrow {
namespace {

constexpr Rank kMenu{801, 802};
constexpr Rank kToolIcon{802, 803};
constexpr Rank kSizeToggle{802, 804};
constexpr Size kToggleSize{88, 88};

struct PaletteLayout {
    float base, unit; ///< A control stands at base + unit x its factor.
    float palette, toolToggle, sizeToggle;
    float controlScale;
    float firstIconScale; ///< Once a tool has been chosen, its icon has the control scale.

    constexpr float x(float factor) const { return base + unit * factor; }
};

// On `phone` the palette button stands at 64 + 128 x 2.77 = 418.56 and the tool toggle at 64 + 128
// x 3.46 = 506.88. Only `phoneHD` has a different first icon scale, so there the icon grows from 1
// to 1.05 once a tool is chosen.
constexpr PerDevice<PaletteLayout> kLayouts{
    .phone = {64, 128, 2.77f, 3.46f, 4.15f, 0.86f, 0.86f},
    .phoneHD = {64, 128, 3.35f, 4.15f, 4.95f, 1.05f, 1},
    .pad = {62, 130, 3.6f, 4.3f, 5.0f, 0.72f, 0.72f},
    .pad9 = {62, 130, 3.6f, 4.35f, 5.1f, 0.72f, 0.72f},
};

} // namespace

// `nodes_` has to be declared before `toolMenu_`, which is created in it.
ToolBar::ToolBar(const Studio& studio, PaintControls& controls)
    : studio_(studio), controls_(controls), nodes_(studio.scene),
      toolMenu_(nodes_.add<Menu>(studio.rank(kMenu), studio.scene.size)) {}

Point ToolBar::placeAt(float x) const {
    return {x, toolBarCenterY(studio_)};
}

ButtonPictures ToolBar::togglePictures() const {
    return {studio_.scene.picture("bgbtntrans.png", kToggleSize), studio_.scene.picture("btntransback.png")};
}

void ToolBar::addSizeToggle(float x, float scale) {
    toolMenu_.add<Button>(studio_.rank(kSizeToggle), togglePictures(), placeAt(x), scale,
                          [this] { controls_.sizeToolToggle(); });
    controls_.swatch().placeAt(placeAt(x));
}

PaletteToolBar::PaletteToolBar(const Studio& studio, PaintControls& controls) : ToolBar(studio, controls) {
    const PaletteLayout& layout = kLayouts[studio.status.platformType];
    const Point toolToggle = placeAt(layout.x(layout.toolToggle));
    menu().add<Button>({}, studio.scene.buttonPictures("btnpalette.png"), placeAt(layout.x(layout.palette)),
                       layout.controlScale, [this] { controls_.showChart(); });
    menu().add<Button>({}, togglePictures(), toolToggle, layout.controlScale,
                       [this] { controls_.paintToolToggle(); });
    addSizeToggle(layout.x(layout.sizeToggle), layout.controlScale);
    // A sprite of its own at the toggle's place, so a change of tool swaps the icon and leaves the
    // button alone.
    toolIcon_ =
        &nodes_.add<Sprite>(studio.rank(kToolIcon), studio.scene.picture(toolIcon(studio.status.drawTool)),
                            toolToggle, layout.firstIconScale);
    controls.colorRow().show();
}

// Reads the tool from the shared status, which must therefore hold the new choice before this is
// called.
void PaletteToolBar::showDrawTool() {
    toolIcon_->setPicture(studio_.scene.picture(toolIcon(studio_.status.drawTool)));
    toolIcon_->scale = Point(kLayouts[studio_.status.platformType].controlScale);
}

} // namespace quendrow
