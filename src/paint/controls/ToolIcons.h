#pragma once

#include "app/GameStatus.h"

#include <array>

namespace quendrow {

/// The order in which the tools are offered, from the left.
inline constexpr std::array kToolRow{PaintTool::Pencil, PaintTool::Brush, PaintTool::Crayon, PaintTool::Spray,
                                     PaintTool::Bucket};

constexpr const char* toolIcon(PaintTool tool) {
    constexpr std::array kIcons{"btnbrush.png", "mcrayon.png", "mspray.png", "mpaintbox.png", "mpencil.png"};
    return kIcons[static_cast<int>(tool) - 1];
}

} // namespace quendrow
