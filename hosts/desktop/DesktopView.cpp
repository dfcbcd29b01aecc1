#include "DesktopView.h"

#include <cstdlib>

namespace quendrow {
namespace {

using Kind = FingerEvent::Kind;

// Touch screens number their fingers from 0 up.
constexpr std::int64_t kMouseFinger = -1;
constexpr std::int64_t kMirrorFinger = -2;

constexpr int kTitleBarHeight = 40;

SdlSubsystem startVideo() {
    // Left to itself SDL would fall back on a driver that shows nothing, and try Wayland even where that can
    // only print a complaint. SDL_VIDEODRIVER still overrides this.
    SDL_SetHint(SDL_HINT_VIDEODRIVER, std::getenv("XDG_RUNTIME_DIR") ? "x11,wayland,kmsdrm" : "x11,kmsdrm");
    // This is one window among others, not a full-screen game.
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    return SdlSubsystem(SDL_INIT_VIDEO);
}

Size windowSizeFor(const ScreenMetrics& screen, const SdlSubsystem& video) {
    if (!video.running())
        throw std::runtime_error("no display to open a window on");
    const Device device = classifyDevice(screen, screen.swidth);
    const Size design{static_cast<float>(device.designWidth), static_cast<float>(device.designHeight)};
    SDL_Rect room{};
    if (SDL_GetDisplayUsableBounds(0, &room) != 0 ||
        (room.w >= device.designWidth && room.h - kTitleBarHeight >= device.designHeight))
        return design;
    const Rect fitted =
        showAll(design, {static_cast<float>(room.w), static_cast<float>(room.h - kTitleBarHeight)});
    return {fitted.width, fitted.height};
}

} // namespace

DesktopView::DesktopView(const ScreenMetrics& screen)
    : View("Quendrow", windowSizeFor(screen, startVideo())), frameWidth_(screen.swidth) {
    // Real touches arrive as touches, and must not come a second time as the mouse.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
}

void DesktopView::handle(const SDL_Event& event, Application& app) {
    Director& director = app.director();
    const bool leftButton = (event.type == SDL_MOUSEBUTTONDOWN || event.type == SDL_MOUSEBUTTONUP) &&
                            event.button.button == SDL_BUTTON_LEFT;
    if (leftButton) {
        pointer_ = {event.button.x, event.button.y};
        buttonDown_ = event.type == SDL_MOUSEBUTTONDOWN;
        postMouse(director, buttonDown_ ? Kind::Down : Kind::Up);
    } else if (event.type == SDL_MOUSEMOTION) {
        pointer_ = {event.motion.x, event.motion.y};
        if (buttonDown_)
            postMouse(director, Kind::Move);
    } else if (event.type == SDL_KEYDOWN || event.type == SDL_KEYUP) {
        setMirrored(director, (event.key.keysym.mod & KMOD_CTRL) != 0);
    } else {
        View::handle(event, app);
    }
}

void DesktopView::postMouse(Director& director, Kind kind) const {
    post(director, fingerAt(director, kind, false));
    if (mirrored_)
        post(director, fingerAt(director, kind, true));
}

void DesktopView::setMirrored(Director& director, bool mirrored) {
    if (std::exchange(mirrored_, mirrored) != mirrored && buttonDown_)
        post(director, fingerAt(director, mirrored ? Kind::Down : Kind::Up, true));
}

FingerEvent DesktopView::fingerAt(const Director& director, Kind kind, bool mirror) const {
    int width = 1;
    int height = 1;
    SDL_GetWindowSize(window(), &width, &height);
    // The middle of the pixel: on its corner a dot would be stamped between two pixels.
    const Point fraction = (pointer_ + 0.5f) / Point(width, height);
    return {kind, mirror ? kMirrorFinger : kMouseFinger,
            toDesign(mirror ? 1.0f - fraction : fraction, director.designSize())};
}

} // namespace quendrow
