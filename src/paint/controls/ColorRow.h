#pragma once

#include "paint/controls/Studio.h"
#include "platform/stage/NodeGroup.h"

namespace quendrow {

/// The rainbow and the recent colours on the tool bar, with the selected one raised. Slots count from 1.
class ColorRow {
public:
    ColorRow(const Studio& studio, SharedTexture paintPattern);

    void show();
    void hide();

    /// The slot under a point of the screen, or 0.
    int slotAt(Point onScreen) const;

    /// Selects a slot and stores the choice.
    void select(int slot);
    /// Moves a colour picked in the chart to the front of the recent ones, stores them, selects it and makes
    /// it the current colour.
    void setSmallColorTable(int chartPick);

private:
    void rebuild();

    Studio studio_;
    SharedTexture paintPattern_;
    NodeGroup nodes_;
    std::vector<const Sprite*> frames_;
    float dropBelowCenter_ = 0;
};

} // namespace quendrow
