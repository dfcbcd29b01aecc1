/*
 * Shows the state of the magic switch and makes it hop while magic is off. The constructor
 * remembers the button's place and scale, and both `show` and the hop work from these saved
 * values.
 */
#include "scenes/coloring/MagicButton.h"

namespace quendrow {
namespace {

constexpr Rank kMagicButton{1102, 1106};
constexpr double kHopStepSeconds = 0.2;
constexpr double kRestSeconds = 2;
constexpr double kStretch = 0.02;

struct Hop {
    float crouch;
    float height;
};

// Each hop has three steps of 0.2 s, so the three hops take 1.8 s and a round with its rest 3.8 s.
constexpr Hop kHops[] = {{2, 6}, {1, 5}, {0, 4}};

} // namespace

MagicButton::MagicButton(const CommonS& scene, ButtonBar& bar, std::function<void()> onTap)
    : scene_(scene), button_(bar.add({}, std::move(onTap), kMagicButton)), magicButtonPos_(button_.position),
      buttonScale_(button_.scale.x) {
    show(scene.status.magicEnable);
}

void MagicButton::show(bool magicOn) {
    const Picture picture = scene_.picture(magicOn ? "btnmagicdown.png" : "btnmagic.png");
    button_.setPictures({picture, picture});
    // The hop is stopped before the reset, so one cut off in mid-air leaves no offset or stretch
    // behind.
    button_.stopActions();
    button_.position = magicButtonPos_;
    button_.scale = Point(buttonScale_);
    if (!magicOn)
        button_.run(magicHop());
}

Action MagicButton::magicHop() const {
    const auto step = [this](float rise, double stretch) {
        // The targets are absolute, so endless repeats cannot make the button drift.
        return together({moveTo(kHopStepSeconds, magicButtonPos_ + Point(0, rise)),
                         scaleTo(kHopStepSeconds, {buttonScale_, buttonScale_ + stretch})});
    };
    std::vector<Action> steps;
    for (const Hop& hop : kHops)
        steps.insert(steps.end(), {step(-hop.crouch, -kStretch), step(hop.height, kStretch), step(0, 0)});
    steps.push_back(delay(kRestSeconds));
    return forever(sequence(std::move(steps)));
}

} // namespace quendrow
