#pragma once

#include "scenes/painting/ToolBar.h"

namespace quendrow {

/// The tool bar in magic mode. There is no colour to choose, so the five tools stand on it side by side.
class MagicToolBar final : public ToolBar {
public:
    MagicToolBar(const Studio& studio, PaintControls& controls);

    void showDrawTool() override { highlightDrawTool(); }

private:
    void highlightDrawTool();

    Sprite* highlight_;
};

} // namespace quendrow
