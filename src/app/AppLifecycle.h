#pragma once

#include "app/GameStatus.h"
#include "platform/gfx/Typeface.h"
#include "platform/stage/Application.h"
#include "platform/system/Services.h"

#include <map>

namespace quendrow {

class AppLifecycle;

/// Builds a scene, or gives null when its set-up fails.
using SceneFactory = std::unique_ptr<Scene> (*)(AppLifecycle&);

/// How the app reaches scenes without including them.
struct SceneTable {
    SceneFactory intro;
    std::map<SceneId, SceneFactory> byId;
};

/// The running app: it owns the shared state and the stage, and every scene reaches them through it.
class AppLifecycle final : public Application {
public:
    /// Launches: classifies the device, restores the settings and starts the intro. `frameWidth` is the
    /// view's width in device pixels. Needs a current GL context.
    AppLifecycle(Services services, SceneTable scenes, const ScreenMetrics& metrics, float frameWidth);

    const Services& services() const { return services_; }
    GameStatus& status() { return status_; }
    Typeface& typeface() { return typeface_; }
    Director& director() override { return director_; }

    /// An id that names no scene gives the main menu.
    std::unique_ptr<Scene> makeScene(SceneId id);

    void enterBackground() override;
    void enterForeground() override;

private:
    Services services_;
    SceneTable scenes_;
    GameStatus status_;
    Typeface typeface_;
    Director director_; // Last, so that its scenes go while the rest is still there.
};

} // namespace quendrow
