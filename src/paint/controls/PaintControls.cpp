#include "paint/controls/PaintControls.h"

#include "app/SettingKeys.h"
#include "paint/controls/SwatchShape.h"
#include "paint/controls/ToolIcons.h"

namespace quendrow {
namespace {

constexpr PerDevice<float> kPopUpIconScales{.phone = 0.86f, .phoneHD = 1, .pad = 1, .pad9 = 0.72f};

} // namespace

PaintControls::PaintControls(const Easel& easel, Listener listener)
    : easel_(easel), listener_(std::move(listener)),
      paintPattern_(getPaintPattern(easel.scene.app.services().folders.assets)), swatch_(easel),
      colorRow_(easel, paintPattern_), chart_(easel, paintPattern_), toolPopup_(easel, PopUp::Shape::Row),
      sizePopup_(easel, PopUp::Shape::Column) {}

void PaintControls::setSizeButtonUp(bool repickRainbow, bool advanceRainbow) {
    if (repickRainbow)
        easel_.engine.resetRainbow();
    easel_.engine.setCurRGB(advanceRainbow);
    swatch_.refresh();
    if (sizePopup_.isOpen())
        for (int size = 1; size <= kToolSizeCount; ++size)
            swatch_.dressSample(*sizeSamples_[size - 1], size);
}

void PaintControls::paintToolToggle() {
    easel_.scene.playButtonSound(SoundKind::Menu);
    paintToolToggleNull();
}

void PaintControls::paintToolToggleNull() {
    if (toolPopup_.isOpen())
        return toolPopup_.close();
    sizePopup_.close();
    toolPopup_.open([this](int cell) { buttonTool(kToolRow[cell]); });
    for (int cell = 0; const PaintTool tool : kToolRow) {
        toolPopup_.addItem(cell, static_cast<int>(tool), easel_.scene.picture(toolIcon(tool)),
                           kPopUpIconScales[easel_.status.platformType]);
        if (tool == easel_.status.drawTool)
            toolPopup_.highlight(cell);
        ++cell;
    }
}

void PaintControls::sizeToolToggle() {
    if (!sizePopup_.isOpen() && !sizeMatters())
        return;
    easel_.scene.playButtonSound(SoundKind::Menu);
    sizeToolToggleNull();
}

void PaintControls::sizeToolToggleNull() {
    if (sizePopup_.isOpen())
        return sizePopup_.close();
    toolPopup_.close();
    sizePopup_.open([this](int cell) { buttonSize(cell + 1); });
    for (int size = 1; size <= kToolSizeCount; ++size) {
        sizeSamples_[size - 1] = &sizePopup_.addItem(size - 1, size, {}, 1);
        swatch_.dressSample(*sizeSamples_[size - 1], size);
    }
    sizePopup_.highlight(easel_.status.toolSize - 1);
}

void PaintControls::closePopUps() {
    toolPopup_.close();
    sizePopup_.close();
}

void PaintControls::setPopUpsEnabled(bool enabled) {
    toolPopup_.setEnabled(enabled);
    sizePopup_.setEnabled(enabled);
}

void PaintControls::buttonTool(PaintTool tool) {
    easel_.scene.playButtonSound(SoundKind::ToolSelect);
    changePaintTool(tool);
    if (!easel_.magicMode())
        paintToolToggleNull();
}

void PaintControls::changePaintTool(PaintTool tool) {
    easel_.engine.chooseTool(tool);
    easel_.status.settings.set(setting::kDrawTool, static_cast<int>(tool));
    easel_.status.settings.flush();
    listener_.setEraserScale(false);
    listener_.onToolChosen();
    setSizeButtonUp(false, false);
}

void PaintControls::buttonSize(int size) {
    easel_.scene.playButtonSound(SoundKind::Size);
    changeCircleSize(size);
    sizeToolToggleNull();
}

void PaintControls::changeCircleSize(int size) {
    if (!sizeMatters())
        return;
    easel_.status.toolSize = size;
    easel_.status.settings.set(setting::kToolSize, size);
    easel_.status.settings.flush();
    easel_.engine.rebuildTip();
    swatch_.resetCircleSize();
}

void PaintControls::setEraser() {
    easel_.scene.playButtonSound(SoundKind::Menu);
    setEraserCircle(!easel_.engine.eraserOn());
}

void PaintControls::setEraserCircle(bool on) {
    if (on == easel_.engine.eraserOn())
        return;
    easel_.engine.setEraserOn(on);
    listener_.setEraserScale(on);
    setSizeButtonUp(false, false);
}

void PaintControls::showChart() {
    easel_.engine.finishStroke();
    easel_.scene.playButtonSound(SoundKind::Menu);
    chart_.makeChart([this] { closeChart(); });
    listener_.onChartToggled();
}

void PaintControls::closeChart() {
    chart_.hideChart();
    listener_.onChartToggled();
}

void PaintControls::pickFromChart(int chartPick) {
    colorRow_.setSmallColorTable(chartPick);
    useNewColor();
    closeChart();
}

void PaintControls::releaseOnSlot(int touchedSlot, int slot) {
    if (slot != touchedSlot || slot == easel_.status.curPaintIndex)
        return setEraserCircle(false);
    colorRow_.select(slot);
    useNewColor();
}

void PaintControls::useNewColor() {
    easel_.scene.playButtonSound(SoundKind::ColorSelect);
    setEraserCircle(false);
    setSizeButtonUp(true, false);
}

} // namespace quendrow
