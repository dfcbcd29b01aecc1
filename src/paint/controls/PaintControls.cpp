/*
 * Turns taps on the tool, size, eraser and colour controls into changes of the engine and the
 * stored settings, then brings the display up to date. Changes of tool, eraser or colour end in
 * setSizeButtonUp(), which recomputes the colour before the swatch reads it. A change of size
 * takes a shorter way, through the engine's tip and the swatch's scale. The engine and the status
 * must be changed first, because the swatch reads its state from them.
 */
#include "paint/controls/PaintControls.h"

#include "app/SettingKeys.h"
#include "paint/controls/SwatchShape.h"
#include "paint/controls/ToolIcons.h"

namespace quendrow {
namespace {

constexpr PerDevice<float> kPopUpIconScales{.phone = 0.86f, .phoneHD = 1, .pad = 1, .pad9 = 0.72f};

} // namespace

PaintControls::PaintControls(const Studio& studio, Listener listener)
    : studio_(studio), listener_(std::move(listener)),
      paintPattern_(getPaintPattern(studio.scene.app.services().folders.assets)), swatch_(studio),
      colorRow_(studio, paintPattern_), chart_(studio, paintPattern_), toolPopup_(studio, PopUp::Shape::Row),
      sizePopup_(studio, PopUp::Shape::Column) {}

// The rainbow is reset before the colour is computed from it, and the swatch comes after both.
// Samples in an open size pop-up are copies of the swatch, so they are dressed again here.
void PaintControls::setSizeButtonUp(bool repickRainbow, bool advanceRainbow) {
    if (repickRainbow)
        studio_.engine.resetRainbow();
    studio_.engine.setCurRGB(advanceRainbow);
    swatch_.refresh();
    if (sizePopup_.isOpen())
        for (int size = 1; size <= kToolSizeCount; ++size)
            swatch_.dressSample(*sizeSamples_[size - 1], size);
}

void PaintControls::paintToolToggle() {
    studio_.scene.playButtonSound(SoundKind::Menu);
    paintToolToggleNull();
}

void PaintControls::paintToolToggleNull() {
    if (toolPopup_.isOpen())
        return toolPopup_.close();
    // Closing the other pop-up before opening this one keeps at most one open.
    sizePopup_.close();
    toolPopup_.open([this](int cell) { pressToolButton(cell); });
    for (int cell = 0; const PaintTool tool : kToolRow) {
        // The cell gives the place in the row, while the tool's own number is passed as the
        // choice, which decides the sprite's rank.
        toolPopup_.addItem(cell, static_cast<int>(tool), studio_.scene.picture(toolIcon(tool)),
                           kPopUpIconScales[studio_.status.platformType]);
        if (tool == studio_.status.drawTool)
            toolPopup_.highlight(cell);
        ++cell;
    }
}

void PaintControls::sizeToolToggle() {
    // The bucket has no sizes, so nothing opens for it. A pop-up that is already open can still be
    // closed, as the bucket may have been chosen in magic mode, where buttonTool() leaves pop-ups
    // alone.
    if (!sizePopup_.isOpen() && !sizeMatters())
        return;
    studio_.scene.playButtonSound(SoundKind::Menu);
    sizeToolToggleNull();
}

void PaintControls::sizeToolToggleNull() {
    if (sizePopup_.isOpen())
        return sizePopup_.close();
    toolPopup_.close();
    sizePopup_.open([this](int cell) { pressSizeButton(cell); });
    for (int size = 1; size <= kToolSizeCount; ++size) {
        // The item starts without a picture; dressSample() supplies texture, tint and scale. The
        // pointer is kept so that setSizeButtonUp() can dress it again.
        sizeSamples_[size - 1] = &sizePopup_.addItem(size - 1, size, {}, 1);
        swatch_.dressSample(*sizeSamples_[size - 1], size);
    }
    sizePopup_.highlight(studio_.status.toolSize - 1);
}

void PaintControls::closePopUps() {
    toolPopup_.close();
    sizePopup_.close();
}

void PaintControls::setPopUpsEnabled(bool enabled) {
    toolPopup_.setEnabled(enabled);
    sizePopup_.setEnabled(enabled);
}

void PaintControls::pressToolButton(int cell) {
    // The order must match `kToolRow`, since the cell is the index into both.
    constexpr std::array kButtons{&PaintControls::buttonPencil, &PaintControls::buttonBrush,
                                  &PaintControls::buttonCrayon, &PaintControls::buttonSpray,
                                  &PaintControls::buttonBucket};
    std::invoke(kButtons[cell], this);
}

void PaintControls::buttonTool(PaintTool tool) {
    studio_.scene.playButtonSound(SoundKind::ToolSelect);
    changePaintTool(tool);
    // Outside magic mode the tap came from the open pop-up, so the toggle closes it. With none
    // open, the same call would open one.
    if (!studio_.magicMode())
        paintToolToggleNull();
}

void PaintControls::changePaintTool(PaintTool tool) {
    // This also switches the eraser off without passing through setEraserCircle(), which is why
    // the listener is told about the eraser below.
    studio_.engine.chooseTool(tool);
    studio_.status.settings.set(setting::kDrawTool, static_cast<int>(tool));
    studio_.status.settings.flush();
    listener_.setEraserScale(false);
    listener_.onToolChosen();
    setSizeButtonUp(false, false);
}

void PaintControls::pressSizeButton(int cell) {
    constexpr std::array kButtons{&PaintControls::buttonSize1, &PaintControls::buttonSize2,
                                  &PaintControls::buttonSize3, &PaintControls::buttonSize4,
                                  &PaintControls::buttonSize5};
    std::invoke(kButtons[cell], this);
}

void PaintControls::buttonSize(int size) {
    studio_.scene.playButtonSound(SoundKind::Size);
    changeCircleSize(size);
    sizeToolToggleNull();
}

// With the bucket the size is neither changed nor stored, though buttonSize() still closes the
// pop-up.
void PaintControls::changeCircleSize(int size) {
    if (!sizeMatters())
        return;
    // The engine and the swatch both read the size from the status, so it is set before either is
    // called.
    studio_.status.toolSize = size;
    studio_.status.settings.set(setting::kToolSize, size);
    studio_.status.settings.flush();
    studio_.engine.rebuildTip();
    swatch_.resetCircleSize();
}

void PaintControls::setEraser() {
    studio_.scene.playButtonSound(SoundKind::Menu);
    setEraserCircle(!studio_.engine.eraserOn());
}

void PaintControls::setEraserCircle(bool on) {
    // Nothing is refreshed when the state stays the same, so callers that also change the colour
    // must refresh the swatch themselves.
    if (on == studio_.engine.eraserOn())
        return;
    studio_.engine.setEraserOn(on);
    listener_.setEraserScale(on);
    setSizeButtonUp(false, false);
}

void PaintControls::showChart() {
    // A stroke that is running or waiting for its commit is committed before the chart appears.
    studio_.engine.finishStroke();
    studio_.scene.playButtonSound(SoundKind::Menu);
    chart_.makeChart([this] { closeChart(); });
    listener_.onChartToggled();
}

void PaintControls::closeChart() {
    chart_.hideChart();
    listener_.onChartToggled();
}

void PaintControls::pickFromChart(int chartPick) {
    studio_.scene.playButtonSound(SoundKind::ColorSelect);
    colorRow_.setSmallColorTable(chartPick);
    useNewColor();
    closeChart();
}

void PaintControls::releaseOnSlot(int touchedSlot, int slot) {
    // Coming down on slot 3 and lifting over slot 4 selects neither. That, like a tap on the slot
    // already selected, only puts the eraser away.
    if (slot != touchedSlot || slot == studio_.status.curPaintIndex)
        return setEraserCircle(false);
    studio_.scene.playButtonSound(SoundKind::ColorSelect);
    colorRow_.select(slot);
    useNewColor();
}

void PaintControls::useNewColor() {
    setEraserCircle(false);
    // Needed even after setEraserCircle(), which returns early if the eraser was off and never
    // resets the rainbow.
    setSizeButtonUp(true, false);
}

} // namespace quendrow
