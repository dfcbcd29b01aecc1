#pragma once

#include "app/AppLifecycle.h"
#include "support/Sandbox.h"

namespace quendrow {

/// The real app, off screen, on stepped time and a fixed seed. It is driven with fingers and judged by its
/// pixels, sounds, calls and files. Only `screenshot` rasterises a frame.
class TestApp {
public:
    /// Launches into the splash, with an empty data folder and an export folder that is ready for use.
    explicit TestApp(PlatformType type = PlatformType::Pad9, Path assets = assetFolder(),
                     std::uint32_t seed = 1);

    const PlatformType platformType;
    TempFolder data;
    TempFolder exports;
    LogCapture log;
    SetClock clock;
    Random random;
    RecordedAudio audio;
    RecordedHost host;

    AppLifecycle& app() { return *app_; }
    GameStatus& status() { return app_->status(); }
    Director& director() { return app_->director(); }
    Scene& scene() { return *director().scene(); }

    /// Quits as a view does, and launches again on the same folders.
    void restart();
    /// Waits for the splash to give way to the menu.
    void skipIntro();
    /// Goes to a scene through the loading scene, as a button would, and waits for the fade.
    void open(SceneId id);
    /// Waits until the loading scene and its fade are over.
    void settle();

    void frames(int count = 1);
    void wait(double seconds);

    /// Each of these takes one frame. Fingers are told apart by `key`.
    void down(Point at, int key = 0) { touch(FingerEvent::Kind::Down, at, key); }
    void move(Point to, int key = 0) { touch(FingerEvent::Kind::Move, to, key); }
    void up(Point at, int key = 0) { touch(FingerEvent::Kind::Up, at, key); }
    void cancel(Point at, int key = 0) { touch(FingerEvent::Kind::Cancel, at, key); }
    void tap(Point at, int key = 0);
    /// Touches down on the first point, moves to one more each frame, rests for three frames and lifts.
    void trace(const std::vector<Point>& path);
    /// The same along a straight line.
    void drag(Point from, Point to, int steps = 10);

    /// The topmost sprite on screen that shows this asset, or null.
    const Sprite* spriteOf(const std::string& asset);
    /// The centre of that sprite on the screen. Throws when there is none.
    Point placeOf(const std::string& asset);
    /// Taps the button that shows this asset.
    void press(const std::string& asset) { tap(placeOf(asset)); }
    /// The texts on screen, in drawing order.
    std::vector<std::string> labels();

    Image screenshot();
    /// The colour on screen at a point in design units.
    Rgb colorAt(Point at);

private:
    void launch();
    void touch(FingerEvent::Kind kind, Point at, int key);

    Path assets_;
    std::optional<AppLifecycle> app_;
};

} // namespace quendrow
