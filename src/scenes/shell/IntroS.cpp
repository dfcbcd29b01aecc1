/*
 * Shows the splash picture for the device class, starts the host's ad library behind it, and gives
 * way to the main menu after 2.5 seconds and a one-second fade.
 */
#include "scenes/shell/IntroS.h"

#include "scenes/shell/MenuS.h"

namespace quendrow {
namespace {

constexpr PerDevice<const char*> kSplashes{.phone = "Default.png",
                                           .phoneHD = "Default1334.png",
                                           .pad = "Default1200.png",
                                           .pad9 = "Default1024.png"};
constexpr Rank kSplashRank{.z = 2};

} // namespace

bool IntroS::setUp() {
    displayBackground();
    host().initAdlib();
    host().adstatus(0);
    return true;
}

void IntroS::displayBackground() {
    // The change of scene is the sequence's last step, so it waits for the fade.
    addBackdrop(*this, kSplashRank, kSplashes[status.platformType])
        .run(sequence({delay(2.5), fadeTo(1.0, 0), call([this] { moveToMenuScene(); })}));
}

void IntroS::moveToMenuScene() {
    app.director().replaceScene(MenuS::scene(app));
}

} // namespace quendrow
