#pragma once

#include "paint/controls/PaintControls.h"

namespace quendrow {

/// What stands on the band between the button bar and the canvas. It takes its nodes with it when it goes, so
/// that one variant can replace another.
class ToolBar {
public:
    ToolBar(const ToolBar&) = delete;
    ToolBar& operator=(const ToolBar&) = delete;
    virtual ~ToolBar() { nodes_.clear(); }

    Menu& menu() { return toolMenu_; }
    /// A tool has just been chosen.
    virtual void showDrawTool() = 0;

protected:
    ToolBar(const Studio& studio, PaintControls& controls);

    Point placeAt(float x) const;
    /// A clear button that lights up when pressed, for a picture to stand on.
    ButtonPictures togglePictures() const;
    /// Also puts the swatch on it.
    void addSizeToggle(float x, float scale);

    Studio studio_;
    PaintControls& controls_;
    NodeGroup nodes_;

private:
    Menu& toolMenu_;
};

/// The usual tool bar: the colour row, the palette button, and the toggles for tool and size.
class PaletteToolBar final : public ToolBar {
public:
    PaletteToolBar(const Studio& studio, PaintControls& controls);
    ~PaletteToolBar() override { controls_.colorRow().hide(); }

    void showDrawTool() override;

private:
    Sprite* toolIcon_;
};

} // namespace quendrow
