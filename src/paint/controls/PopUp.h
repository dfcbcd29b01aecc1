#pragma once

#include "paint/controls/Studio.h"
#include "platform/stage/NodeGroup.h"

namespace quendrow {

/// A panel of five square buttons in the canvas's bottom-right corner: a row for the tools, a column for the
/// sizes. Its owner fills the cells with pictures.
class PopUp {
public:
    enum class Shape { Row, Column };

    PopUp(const Studio& studio, Shape shape);

    bool isOpen() const { return menu_ != nullptr; }
    /// Opens it empty. Cells count from 0, from the left or from the bottom.
    void open(const std::function<void(int cell)>& onTap);
    void close();

    /// Puts a sprite on a cell. `choice` is the tool or size that it stands for, from 1.
    Sprite& addItem(int cell, int choice, Picture picture, float scale);
    void highlight(int cell);

    /// A disabled pop-up stays on screen but takes no touches.
    void setEnabled(bool enabled);
    /// Whether a touch there belongs to the pop-up, and not to the canvas under it.
    bool covers(Point onScreen) const { return isOpen() && strip_->boundingBox().contains(onScreen); }

private:
    Rank rank(Rank inToolPopUp) const;
    Point cellCenter(int cell) const;

    Studio studio_;
    Shape shape_;
    float cellSide_;
    NodeGroup nodes_;
    Sprite* strip_ = nullptr;
    Menu* menu_ = nullptr;
};

} // namespace quendrow
