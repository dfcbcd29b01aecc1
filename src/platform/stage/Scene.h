#pragma once

#include "platform/stage/Node.h"

#include <span>

namespace quendrow {

/// A finger on the screen, in design units. Its id is the lowest that was free when it came down.
struct Touch {
    int id = 0;
    Point location{0, 0};
    Point previousLocation{0, 0};
};

/// The fingers of one event, by rising id. A move lists every finger that the scene has, moved or not.
using Touches = std::span<const Touch>;

/// The finger with id 0, if the event has it.
inline const Touch* firstFinger(Touches touches) {
    return !touches.empty() && touches.front().id == 0 ? &touches.front() : nullptr;
}

/// The root of what is on screen. It gets the touches that no menu claims.
class Scene : public Layer {
public:
    using Layer::Layer;

    virtual void touchesBegan(Touches) {}
    virtual void touchesMoved(Touches) {}
    virtual void touchesEnded(Touches) {}
    virtual void touchesCancelled(Touches touches) { touchesEnded(touches); }

    /// Runs once a frame, just before drawing: the place for motion that is counted in frames.
    virtual void onFrame() {}
    /// The app is going to the background or quitting, and may never get another frame.
    virtual void onSuspend() {}
};

} // namespace quendrow
