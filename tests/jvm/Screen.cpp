// The native half of Screen.java. It is preloaded, so that it stands between the app and SDL and sees every
// frame go by.

#include <SDL.h>
#include <jni.h>

#include <array>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <dlfcn.h>
#include <string>

namespace {

std::atomic<int> frames;
std::atomic<int> width;
std::atomic<int> height;
std::atomic<int> logLines;

} // namespace

extern "C" {

void SDL_GL_SwapWindow(SDL_Window* window) {
    static const auto swap = reinterpret_cast<void (*)(SDL_Window*)>(dlsym(RTLD_NEXT, "SDL_GL_SwapWindow"));
    swap(window);
    SDL_Point size{};
    SDL_GL_GetDrawableSize(window, &size.x, &size.y);
    width = size.x;
    height = size.y;
    ++frames;
    frames.notify_all();
}

JNIEXPORT void JNICALL Java_Screen_watchLog(JNIEnv*, jclass) {
    SDL_LogSetOutputFunction(
        [](void*, int, SDL_LogPriority, const char* line) {
            std::fprintf(stderr, "log: %s\n", line);
            ++logLines;
        },
        nullptr);
}

JNIEXPORT void JNICALL Java_Screen_setLocalHour(JNIEnv*, jclass, jint hour) {
    const auto hoursWest = std::time(nullptr) / 3600 % 24 - hour;
    setenv("TZ", ("UTC" + std::to_string(hoursWest)).c_str(), 1);
    tzset();
}

JNIEXPORT jint JNICALL Java_Screen_takeLogLineCount(JNIEnv*, jclass) {
    return logLines.exchange(0);
}

JNIEXPORT jint JNICALL Java_Screen_width(JNIEnv*, jclass) {
    return width;
}

JNIEXPORT jint JNICALL Java_Screen_height(JNIEnv*, jclass) {
    return height;
}

JNIEXPORT void JNICALL Java_Screen_awaitFrames(JNIEnv*, jclass, jint count) {
    for (int i = 0; i < count; ++i)
        frames.wait(frames);
}

JNIEXPORT void JNICALL Java_Screen_tapFraction(JNIEnv*, jclass, jfloat x, jfloat y) {
    std::array<SDL_Event, 2> events{};
    for (SDL_Event& event : events) {
        event.tfinger.x = x;
        event.tfinger.y = y;
    }
    events[0].type = SDL_FINGERDOWN;
    events[1].type = SDL_FINGERUP;
    // Both at once, so that no delay on this thread can turn the tap into a long press.
    SDL_PeepEvents(events.data(), events.size(), SDL_ADDEVENT, 0, 0);
}

JNIEXPORT void JNICALL Java_Screen_close(JNIEnv*, jclass) {
    SDL_Event quit{.type = SDL_QUIT};
    SDL_PushEvent(&quit);
}

} // extern "C"
