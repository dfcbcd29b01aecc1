/*
 * Drives the whole app one fixed step at a time. Gestures post finger events and step the
 * director, waits step it until the scene or the fade has changed, and the queries read the scene
 * tree or a freshly drawn frame. The folders, clock, random source, audio and host belong to the
 * test app, so they outlive a restart.
 */
#include "support/TestApp.h"

#include "entry/Scenes.h"
#include "platform/gfx/RenderTarget.h"
#include "scenes/shell/IntroS.h"
#include "scenes/shell/LoadS.h"

#include <cmath>

namespace quendrow {

TestApp::TestApp(PlatformType type, Path assets, std::uint32_t seed)
    : platformType(type), random(seed), assets_(std::move(assets)) {
    requireGl();
    std::filesystem::create_directory(exports / "Quendrow");
    host.exportFolder = exports.path();
    launch();
}

void TestApp::launch() {
    const ScreenMetrics metrics = metricsOf(platformType);
    // `emplace` destroys the previous app first, so references taken from `app()`, `status()` or
    // `scene()` do not survive a restart.
    app_.emplace(Services{{assets_, data.path()}, clock, random, audio, host}, allScenes(), metrics,
                 metrics.swidth);
    frames();
}

void TestApp::restart() {
    app_->enterBackground();
    launch();
}

void TestApp::skipIntro() {
    while (dynamic_cast<IntroS*>(&scene()))
        frames();
}

void TestApp::open(SceneId id) {
    skipIntro();
    dynamic_cast<CommonS&>(scene()).leaveFor(id);
    settle();
}

void TestApp::settle() {
    // Both conditions count: a fade can run without the loading scene, and the loading scene can
    // stay without a fade.
    while (director().isChangingScene() || dynamic_cast<LoadS*>(&scene()))
        frames();
}

void TestApp::frames(int count) {
    for (int i = 0; i < count; ++i)
        director().step(kFrameSeconds);
}

void TestApp::wait(double seconds) {
    // Rounds up to whole frames. The slack keeps a quotient that rounding left just above 30 from
    // costing a 31st frame.
    frames(static_cast<int>(std::ceil(seconds / kFrameSeconds - kTimeSlack)));
}

void TestApp::touch(FingerEvent::Kind kind, Point at, int key) {
    director().touches().post({kind, key, at});
    frames();
}

void TestApp::tap(Point at, int key) {
    down(at, key);
    up(at, key);
}

// The path needs at least one point. With n points it takes n + 4 frames, so the 11 points of a
// default drag take 15.
void TestApp::trace(const std::vector<Point>& path) {
    down(path.front());
    for (const Point point : std::span(path).subspan(1))
        move(point);
    frames(3);
    up(path.back());
}

void TestApp::drag(Point from, Point to, int steps) {
    std::vector<Point> path;
    // Both ends are included, so `steps` must be at least 1. From x = 0 to 100 in 10 steps, point
    // 3 is at 30.
    for (int i = 0; i <= steps; ++i)
        path.push_back(from + (to - from) * (static_cast<float>(i) / steps));
    trace(path);
}

const Sprite* TestApp::spriteOf(const std::string& asset) {
    const SharedTexture texture = director().textures().get(asset);
    const Sprite* topmost = nullptr;
    // The last match wins, as later nodes are drawn over earlier ones.
    for (const Node* node : scene().flatten())
        if (const auto* sprite = dynamic_cast<const Sprite*>(node); sprite && sprite->isShown())
            topmost = texture && sprite->texture() == texture ? sprite : topmost;
    return topmost;
}

Point TestApp::placeOf(const std::string& asset) {
    const Sprite* sprite = spriteOf(asset);
    if (!sprite)
        throw std::runtime_error(asset + " is not on screen");
    return transformed(sprite->toScreen(), {sprite->size.width / 2, sprite->size.height / 2});
}

std::vector<std::string> TestApp::labels() {
    std::vector<std::string> texts;
    for (const Node* node : scene().flatten())
        if (const auto* label = dynamic_cast<const Label*>(node); label && label->isShown())
            texts.push_back(label->text());
    return texts;
}

Image TestApp::screenshot() {
    const RenderTarget screen(director().renderer(), status().designWidth, status().designHeight,
                              kTransparent);
    director().draw(screen.surface());
    return screen.read();
}

Rgb TestApp::colorAt(Point at) {
    // Design y counts up from the bottom but image rows count down from the top: at height 100, y
    // = 0 reads row 99.
    const Rgba pixel =
        screenshot().at(static_cast<int>(at.x), status().designHeight - 1 - static_cast<int>(at.y));
    return {pixel.r, pixel.g, pixel.b};
}

} // namespace quendrow
