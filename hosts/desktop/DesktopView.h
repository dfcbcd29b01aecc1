#pragma once

#include "app/Device.h"
#include "platform/stage/View.h"

namespace quendrow {

/// A desktop window that stands in for a device's screen. It shows the design area pixel for pixel where the
/// display has room. The left mouse button is a finger, and Ctrl adds a second that mirrors it.
class DesktopView final : public View {
public:
    explicit DesktopView(const ScreenMetrics& screen);

    /// The device's, whatever size the window has.
    float frameWidth() const override { return frameWidth_; }

private:
    void handle(const SDL_Event& event, Application& app) override;
    void postMouse(Director& director, FingerEvent::Kind kind) const;
    void setMirrored(Director& director, bool mirrored);
    FingerEvent fingerAt(const Director& director, FingerEvent::Kind kind, bool mirror) const;

    float frameWidth_;
    Point pointer_{0, 0}; // In window pixels from the top left.
    bool buttonDown_ = false;
    bool mirrored_ = false;
};

} // namespace quendrow
