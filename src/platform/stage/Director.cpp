/*
 * Runs each frame in a fixed order: the scene's lists are refreshed, touches delivered, time
 * advanced, and only then is a finished fade or a pending scene change dealt with. During a fade
 * `outgoing_` holds the old scene, which is still drawn in the first half but no longer stepped.
 */
#include "platform/stage/Director.h"

#include "platform/system/Memory.h"

#include <cmath>

namespace quendrow {

Director::Director(const Path& assetFolder)
    : textures_(assetFolder), black_(Image(1, 1, withAlpha(kBlack))) {}

void Director::replaceScene(std::unique_ptr<Scene> next, double fadeSeconds) {
    next_ = std::move(next);
    nextFadeSeconds_ = fadeSeconds;
}

void Director::step(double seconds) {
    if (suspended_)
        return;
    if (scene_) {
        touches_.dropStalePresses();
        scene_->beginFrame();
    }
    // Coming after `beginFrame`, the touches can only start timers and actions that wait for the
    // next frame.
    deliverTouches();
    if (scene_)
        scene_->advance(seconds);

    fadeElapsed_ += seconds;
    if (outgoing_ && fadeElapsed_ + kTimeSlack >= fadeSeconds_) {
        outgoing_.reset();
        returnFreedMemory();
    }
    if (next_)
        changeScene();
    if (scene_)
        scene_->onFrame();
}

void Director::deliverTouches() {
    // The scene is chosen anew for each event, because handling one may call `replaceScene`, after
    // which the rest go to no scene.
    while (touches_.hasEvents())
        touches_.deliverNext(isChangingScene() ? nullptr : scene_.get());
}

void Director::changeScene() {
    touches_.disownFingers();
    // A change during a fade destroys the scene that was going out, and the one that was coming in
    // takes its place.
    outgoing_ = std::exchange(scene_, std::move(next_));
    fadeSeconds_ = nextFadeSeconds_;
    fadeElapsed_ = 0;
    // `draw` divides by the fade time whenever `outgoing_` is set, so it must not be set without a
    // positive one.
    if (fadeSeconds_ <= 0)
        outgoing_.reset();
}

void Director::draw(const Surface& surface) {
    renderer_.clear(surface, withAlpha(kBlack));
    if (!outgoing_) {
        if (scene_)
            scene_->drawTree(renderer_, surface);
        return;
    }
    // The black quad hides the switch: at 0.25 its opacity is 1 - |0.5 - 1| = 0.5, at 0.5 it is 1,
    // just as the scenes swap, and at 0.75 it is 0.5 again.
    const auto done = static_cast<float>(fadeElapsed_ / fadeSeconds_);
    (done < 0.5f ? outgoing_ : scene_)->drawTree(renderer_, surface);
    renderer_.draw(surface, {.texture = black_,
                             .source = {0, 0, 1, 1},
                             .transform = placeAt({0, 0}, {0, 0}, {designSize_.width, designSize_.height}),
                             .opacity = 1 - std::abs(2 * done - 1)});
}

void Director::suspend() {
    touches_.postCancelAll();
    touches_.dropStalePresses();
    // Delivered now, since `step` does nothing once `suspended_` is set.
    deliverTouches();
    if (scene_)
        scene_->onSuspend();
    suspended_ = true;
}

} // namespace quendrow
