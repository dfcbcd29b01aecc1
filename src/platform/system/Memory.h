#pragma once

namespace quendrow {

/// Hands freed memory back to the system. Canvases and pictures leave holes of megabytes in the heap, which
/// would otherwise stay resident and grow in number from scene to scene.
void returnFreedMemory();

} // namespace quendrow
