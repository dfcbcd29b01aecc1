/*
 * Sends made-up SDL events through a real DesktopView and compares what the scene hears. heardOf()
 * opens the view, sizes its window, queues the events with a quit at the end and runs the app
 * until that quit. The tests then read the scene's notes, where positions count from the bottom
 * left of a 768 by 1024 page.
 */
#include "desktop/DesktopView.h"

#include "support/Matchers.h"
#include "support/Stage.h"

namespace quendrow {
namespace {

SDL_Event click(SDL_EventType type, int x, int y, Uint8 button = SDL_BUTTON_LEFT) {
    SDL_Event event{.type = type};
    event.button.button = button;
    event.button.x = x;
    event.button.y = y;
    return event;
}

SDL_Event motion(int x, int y) {
    SDL_Event event{.type = SDL_MOUSEMOTION};
    event.motion.x = x;
    event.motion.y = y;
    return event;
}

SDL_Event ctrl(bool held) {
    SDL_Event event{.type = held ? SDL_KEYDOWN : SDL_KEYUP};
    event.key.keysym.mod = held ? KMOD_LCTRL : KMOD_NONE;
    return event;
}

SDL_Event windowEvent(SDL_WindowEventID id) {
    SDL_Event event{.type = SDL_WINDOWEVENT};
    event.window.event = id;
    return event;
}

struct ListeningApp final : Application {
    Stage stage{{768, 1024}};

    Director& director() override { return stage.director; }
    void enterBackground() override {
        // The note follows suspend(), so anything the scene hears during the suspension stands
        // before it.
        director().suspend();
        stage.scene->note("background", {});
    }
    void enterForeground() override {
        director().resume();
        stage.scene->note("foreground", {});
    }
};

/// What an app hears of these events in a window that shows it at half size, between borders of 108 pixels.
std::vector<std::string> heardOf(std::vector<SDL_Event> events) {
    requireGl();
    // The view makes its own context current. The shared one is remembered here and put back once
    // the view is gone, for the tests that follow.
    SDL_Window* const sharedWindow = SDL_GL_GetCurrentWindow();
    SDL_GLContext sharedContext = SDL_GL_GetCurrentContext();
    std::vector<std::string> heard;
    {
        DesktopView view(metricsOf(PlatformType::Pad9));
        // At half size the page is 384 by 512, which leaves (600 - 384) / 2 = 108 on each side. A
        // mouse pixel counts by its centre: (208, 100) gives x = 100.5 * 2 = 201 and y = 1024 -
        // 201 = 823.
        SDL_SetWindowSize(SDL_GL_GetCurrentWindow(), 600, 512);
        EXPECT_EQ(view.frameWidth(), 768);
        ListeningApp app;
        events.push_back({.type = SDL_QUIT});
        SDL_PeepEvents(events.data(), static_cast<int>(events.size()), SDL_ADDEVENT, 0, 0);
        view.run(app);
        heard = app.stage.scene->heard;
    }
    SDL_GL_MakeCurrent(sharedWindow, sharedContext);
    return heard;
}

TEST(DesktopView, TheLeftButtonIsAFingerAndCtrlMirrorsIt) {
    // Motion without a button and the right button are not heard. Ctrl adds finger 1 opposite
    // finger 0 through the page's centre, so 1,1023 gives 767,1. Letting go of Ctrl ends finger 1
    // alone.
    EXPECT_THAT(heardOf({motion(200, 5), click(SDL_MOUSEBUTTONDOWN, 200, 5, SDL_BUTTON_RIGHT),
                         click(SDL_MOUSEBUTTONDOWN, 108, 0), ctrl(true), motion(208, 100), ctrl(false),
                         click(SDL_MOUSEBUTTONUP, 208, 100), motion(300, 300)}),
                ElementsAre("began 0@1,1023", "began 1@767,1", "moved 0@201,823 1@567,201", "ended 1@567,201",
                            "ended 0@201,823", "background"));
}

TEST(DesktopView, AFingerCanLeaveForTheBorderButNotComeDownThere) {
    // Column 107 is the last of the border, so the first press and all that follows it up to its
    // release go unheard. A finger that began on the page may end there, at -0.5 * 2 = -1.
    EXPECT_THAT(heardOf({click(SDL_MOUSEBUTTONDOWN, 107, 0), motion(200, 0), click(SDL_MOUSEBUTTONUP, 200, 0),
                         click(SDL_MOUSEBUTTONDOWN, 108, 0), click(SDL_MOUSEBUTTONUP, 107, 0)}),
                ElementsAre("began 0@1,1023", "ended 0@-1,1023", "background"));
}

TEST(DesktopView, LosingFocusCancelsFingersAndMinimisingIsTheBackground) {
    // Touch positions are fractions of the window: x is (300 - 108) * 2 = 384, and y is 1024 - 128
    // * 2 = 768.
    SDL_Event touch{.type = SDL_FINGERDOWN};
    touch.tfinger.x = 0.5f;
    touch.tfinger.y = 0.25f;
    // The second minimise is not heard, as the app is in the background already. The last
    // "background" comes from quitting.
    EXPECT_THAT(heardOf({touch, windowEvent(SDL_WINDOWEVENT_FOCUS_LOST), click(SDL_MOUSEBUTTONDOWN, 108, 511),
                         windowEvent(SDL_WINDOWEVENT_MINIMIZED), windowEvent(SDL_WINDOWEVENT_MINIMIZED),
                         windowEvent(SDL_WINDOWEVENT_RESTORED)}),
                ElementsAre("began 0@384,768", "cancelled 0@384,768", "began 0@1,1", "cancelled 0@1,1",
                            "background", "foreground", "background"));
}

} // namespace
} // namespace quendrow
