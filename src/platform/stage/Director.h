#pragma once

#include "platform/gfx/TextureCache.h"
#include "platform/stage/TouchRouter.h"

namespace quendrow {

/// The time that one frame stands for. Scrolling moves per frame, so it is the same on every display.
constexpr double kFrameSeconds = 1.0 / 60;

/// Runs the scene that is on the stage. A frame is `step` (touches, timers and actions, a pending scene
/// change, per-frame motion) and then `draw`, which may be skipped. Needs a current GL context.
class Director {
public:
    explicit Director(const Path& assetFolder);

    Renderer& renderer() { return renderer_; }
    TextureCache& textures() { return textures_; }
    TouchRouter& touches() { return touches_; }

    Size designSize() const { return designSize_; }
    void setDesignSize(Size size) { designSize_ = size; }

    /// The scene on the stage; during a fade, the one that is coming.
    Scene* scene() const { return scene_.get(); }
    bool isChangingScene() const { return next_ || outgoing_; }

    /// Takes effect later in the frame, so the running scene may call it; the last call wins. With a fade
    /// the change goes through black. No touch is taken from the call until the change is complete.
    void replaceScene(std::unique_ptr<Scene> next, double fadeSeconds = 0);

    void step(double seconds);
    void draw(const Surface& surface);

    /// Cancels all fingers, lets the scene finish what must not be lost, and stops the frames.
    void suspend();
    void resume() { suspended_ = false; }
    bool isSuspended() const { return suspended_; }

private:
    void deliverTouches();
    void changeScene();

    Renderer renderer_;
    TextureCache textures_;
    Texture black_;
    TouchRouter touches_;
    Size designSize_;
    bool suspended_ = false;

    std::unique_ptr<Scene> scene_;
    std::unique_ptr<Scene> next_;
    std::unique_ptr<Scene> outgoing_; // Only during a fade.
    double nextFadeSeconds_ = 0;
    double fadeSeconds_ = 0;
    double fadeElapsed_ = 0;
};

} // namespace quendrow
