#pragma once

#include "paint/controls/ColorChart.h"
#include "paint/controls/ColorRow.h"
#include "paint/controls/ColorSizeSwatch.h"
#include "paint/controls/PopUp.h"

namespace quendrow {

/// Choosing what to paint with: the tool, its size, the eraser and the colour. It keeps the engine, the
/// stored settings and everything that shows those choices in step. At most one pop-up is open at a time.
class PaintControls {
public:
    /// What the scene's bars must follow.
    struct Listener {
        std::function<void()> onToolChosen;
        std::function<void(bool on)> setEraserScale;
        std::function<void()> onChartToggled;
    };

    PaintControls(const Studio& studio, Listener listener);

    ColorSizeSwatch& swatch() { return swatch_; }
    ColorRow& colorRow() { return colorRow_; }
    ColorChart& chart() { return chart_; }

    /// Recomputes the current colour and shows it.
    void setSizeButtonUp(bool repickRainbow, bool advanceRainbow);

    /// The `Null` forms make no sound.
    void paintToolToggle();
    void paintToolToggleNull();
    void sizeToolToggle();
    void sizeToolToggleNull();
    void closePopUps();
    void setPopUpsEnabled(bool enabled);
    bool popUpCovers(Point onScreen) const {
        return toolPopup_.covers(onScreen) || sizePopup_.covers(onScreen);
    }

    /// A tap on the pop-up or the magic tool row, by its place in `kToolRow`.
    void pressToolButton(int cell);
    void setEraser();

    void showChart();
    void closeChart();
    void pickFromChart(int chartPick);
    /// A finger that came down on one slot of the colour row is lifted over this one.
    void releaseOnSlot(int touchedSlot, int slot);

private:
    void buttonPencil() { buttonTool(PaintTool::Pencil); }
    void buttonBrush() { buttonTool(PaintTool::Brush); }
    void buttonCrayon() { buttonTool(PaintTool::Crayon); }
    void buttonSpray() { buttonTool(PaintTool::Spray); }
    void buttonBucket() { buttonTool(PaintTool::Bucket); }
    void buttonTool(PaintTool tool);
    void changePaintTool(PaintTool tool);

    void pressSizeButton(int cell);
    void buttonSize1() { buttonSize(1); }
    void buttonSize2() { buttonSize(2); }
    void buttonSize3() { buttonSize(3); }
    void buttonSize4() { buttonSize(4); }
    void buttonSize5() { buttonSize(5); }
    void buttonSize(int size);
    void changeCircleSize(int size);

    void setEraserCircle(bool on);
    void useNewColor();
    bool sizeMatters() const { return !studio_.paintsWith(PaintTool::Bucket); }

    Studio studio_;
    Listener listener_;
    SharedTexture paintPattern_;
    ColorSizeSwatch swatch_;
    ColorRow colorRow_;
    ColorChart chart_;
    PopUp toolPopup_;
    PopUp sizePopup_;
    std::array<Sprite*, kToolSizeCount> sizeSamples_{}; // Valid while the size pop-up is open.
};

} // namespace quendrow
