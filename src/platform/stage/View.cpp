/*
 * Runs the main loop between SDL and the application. Each turn handles the waiting events, which
 * queue touches or change the life cycle, then steps and draws the director, swaps buffers and
 * sleeps until the next frame is due. While the director is suspended the loop blocks on events
 * instead and draws nothing. `showAll` gives both the viewport and the mapping of touches, so that
 * a finger lands on what is drawn under it.
 */
#include "platform/stage/View.h"

#include <fmt/core.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <stdexcept>
#include <thread>

namespace quendrow {
namespace {

using Seconds = std::chrono::duration<double>;
using Moment = std::chrono::time_point<std::chrono::steady_clock, Seconds>;

// A frame that took longer, because it built a scene, must not swallow the fade that follows it.
constexpr double kLongestFrameSeconds = 0.05;

[[noreturn]] void fail(const char* what) {
    throw std::runtime_error(fmt::format("{} ({})", what, SDL_GetError()));
}

// SDL reads these when it creates the window and the context, so they must be set before both.
void requestContextAttributes() {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE, SDL_GL_ALPHA_SIZE})
        SDL_GL_SetAttribute(channel, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);
}

// Several events can report the same change, and `run` asks once more on leaving, so a repeated
// request does nothing.
void setInBackground(Application& app, bool inBackground) {
    if (inBackground == app.director().isSuspended())
        return;
    if (inBackground)
        app.enterBackground();
    else
        app.enterForeground();
}

} // namespace

Rect showAll(Size design, Size frame) {
    // A 320 by 480 design in a 1000 by 1000 frame is scaled by 2.083 to 667 by 1000, with its left
    // edge at floor(166.5) = 166.
    const float scale = std::min(frame.width / design.width, frame.height / design.height);
    // At least one pixel, even in an empty frame, because `toDesign` divides by these sides.
    const float width = std::max(std::round(design.width * scale), 1.0f);
    const float height = std::max(std::round(design.height * scale), 1.0f);
    return {std::floor((frame.width - width) / 2), std::floor((frame.height - height) / 2), width, height};
}

View::View(const std::string& title, Size windowSize) {
    if (!video_.running())
        fail("no display");
    requestContextAttributes();
    window_.reset(SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                   static_cast<int>(windowSize.width), static_cast<int>(windowSize.height),
                                   SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE));
    if (window_)
        context_.reset(SDL_GL_CreateContext(window_.get()));
    // Also catches a window that could not be created, as the context is then still null.
    if (!context_)
        fail("no OpenGL ES 2.0");
    // Our own clock sets the pace, so wait for the display only where that cannot hold a frame back.
    if (SDL_GL_SetSwapInterval(-1) != 0)
        SDL_GL_SetSwapInterval(0);
}

void View::run(Application& app) {
    Director& director = app.director();
    Moment last = std::chrono::steady_clock::now();
    Moment due = last;
    while (!quitting_) {
        SDL_Event event;
        // Quitting is checked before each wait, or a suspended app would block here after being
        // told to quit.
        while (!quitting_ && (director.isSuspended() ? SDL_WaitEvent(&event) : SDL_PollEvent(&event)))
            handle(event, app);
        if (quitting_)
            break;

        const Moment now = std::chrono::steady_clock::now();
        // `exchange` returns the previous frame's time while storing this one. After 3 seconds in
        // the background the animation moves on by only 0.05.
        director.step(std::min((now - std::exchange(last, now)).count(), kLongestFrameSeconds));
        director.draw(
            {.viewport = showAll(director.designSize(), pixelSize()), .size = director.designSize()});
        SDL_GL_SwapWindow(window_.get());

        // Counting from the last due time keeps small delays from adding up: a frame due at 100 ms
        // that starts at 100.5 is still followed by one at 116.7. A frame that starts at 150
        // resets the count to 150, so missed frames are not made up in a rush.
        due = std::max(due + Seconds(kFrameSeconds), now);
        std::this_thread::sleep_until(due);
    }
    setInBackground(app, true);
}

void View::handle(const SDL_Event& event, Application& app) {
    Director& director = app.director();
    // Only for the finger events below, since `tfinger` is one member of a union.
    const auto postFinger = [&](FingerEvent::Kind kind) {
        const SDL_TouchFingerEvent& finger = event.tfinger;
        post(director, {kind, finger.fingerId, toDesign({finger.x, finger.y}, director.designSize())});
    };
    switch (event.type) {
    case SDL_FINGERDOWN:
        return postFinger(FingerEvent::Kind::Down);
    case SDL_FINGERMOTION:
        return postFinger(FingerEvent::Kind::Move);
    case SDL_FINGERUP:
        return postFinger(FingerEvent::Kind::Up);
    case SDL_APP_WILLENTERBACKGROUND:
        return setInBackground(app, true);
    case SDL_APP_DIDENTERFOREGROUND:
        return setInBackground(app, false);
    case SDL_WINDOWEVENT:
        // The lift may go unreported once the focus is gone, which would leave a button pressed.
        if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST)
            director.touches().postCancelAll();
        else if (event.window.event == SDL_WINDOWEVENT_MINIMIZED)
            setInBackground(app, true);
        else if (event.window.event == SDL_WINDOWEVENT_RESTORED ||
                 event.window.event == SDL_WINDOWEVENT_MAXIMIZED)
            setInBackground(app, false);
        return;
    case SDL_QUIT:
    case SDL_APP_TERMINATING:
        quitting_ = true;
        return;
    }
}

void View::post(Director& director, const FingerEvent& event) {
    const auto [width, height] = director.designSize();
    // Moves and lifts pass from anywhere, so a finger that began inside can be followed onto the
    // borders. Those of a finger left out here are ignored by the router, which does not know its
    // key.
    if (event.kind != FingerEvent::Kind::Down || Rect{0, 0, width, height}.contains(event.location))
        director.touches().post(event);
}

Point View::toDesign(Point fraction, Size design) const {
    const Size frame = pixelSize();
    const Rect shown = showAll(design, frame);
    // SDL counts down from the top and the design up from the bottom, hence 1 - y. In the frame of
    // 1000 by 1000 above, (0.5, 0.25) becomes about (160, 360), and a point on the left border
    // gets a negative x.
    return {(fraction.x * frame.width - shown.x) * design.width / shown.width,
            ((1 - fraction.y) * frame.height - shown.y) * design.height / shown.height};
}

Size View::pixelSize() const {
    int width = 0;
    int height = 0;
    // Pixels can outnumber window units on a dense display, and the viewport needs pixels.
    SDL_GL_GetDrawableSize(window_.get(), &width, &height);
    return {static_cast<float>(width), static_cast<float>(height)};
}

} // namespace quendrow
