#pragma once

#include "platform/stage/Application.h"
#include "platform/system/Owned.h"
#include "platform/system/SdlSubsystem.h"

#include <string>

namespace quendrow {

/// The largest rectangle of the design's shape that fits in the middle of a frame, on whole pixels.
Rect showAll(Size design, Size frame);

/// A window with an OpenGL ES 2.0 context, which is current from construction on. It feeds an application
/// with touches, life-cycle events and 60 frames a second.
class View {
public:
    /// Throws std::runtime_error when there is no display or no OpenGL ES.
    View(const std::string& title, Size windowSize);
    virtual ~View() = default;

    /// The width in pixels of the device's screen.
    virtual float frameWidth() const { return pixelSize().width; }

    /// Returns when the app is told to quit, leaving it in the background.
    void run(Application& app);

protected:
    virtual void handle(const SDL_Event& event, Application& app);

    SDL_Window* window() const { return window_.get(); }
    /// A finger that comes down on the borders is left out: it would press what is scrolled out of sight.
    static void post(Director& director, const FingerEvent& event);
    /// From fractions of the window, counted from its top-left corner, to design units.
    Point toDesign(Point fraction, Size design) const;

private:
    Size pixelSize() const;

    SdlSubsystem video_{SDL_INIT_VIDEO};
    Owned<SDL_Window, SDL_DestroyWindow> window_;
    Owned<void, SDL_GL_DeleteContext> context_;
    bool quitting_ = false;
};

} // namespace quendrow
