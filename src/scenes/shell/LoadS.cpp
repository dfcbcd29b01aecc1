/*
 * Puts up a loading picture and queues an action that builds the scene named in status.nextSceneId
 * and fades to it, with the main menu as the way out when the build fails.
 */
#include "scenes/shell/LoadS.h"

#include "platform/system/Log.h"

namespace quendrow {
namespace {

constexpr PerDevice<const char*> kPictures{.phone = "loading960.png",
                                           .phoneHD = "loading1334.png",
                                           .pad = "loading1200.png",
                                           .pad9 = "loading1024.png"};
constexpr Rank kPictureRank{.z = 1};
constexpr double kFadeSeconds = 0.2;

} // namespace

bool LoadS::setUp() {
    addBackdrop(*this, kPictureRank, kPictures[status.platformType]);
    // As an action, so that the picture is on screen before the slow work starts.
    run(call([this] { moveToNextScene(); }));
    host().adstatus(0);
    return true;
}

void LoadS::moveToNextScene() {
    std::unique_ptr<Scene> next = app.makeScene(status.nextSceneId);
    // makeScene signals a failed set-up with null; nextSceneId still holds the scene that failed,
    // so the log can name it.
    if (!next) {
        logError("the set-up of scene {} failed, going to the main menu",
                 static_cast<int>(status.nextSceneId));
        next = app.makeScene(SceneId::Menu);
    }
    app.director().replaceScene(std::move(next), kFadeSeconds);
}

} // namespace quendrow
