#pragma once

#include "scenes/shell/CommonS.h"

namespace quendrow {

/// Covers the scene with a veil that shows how pencil lines stay and hold paint in. Its one button removes it
/// and then calls `onClose`.
void addTipsOverlay(CommonS& scene, std::function<void()> onClose);

} // namespace quendrow
