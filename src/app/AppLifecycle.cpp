/*
 * Brings up the shared state and the stage, builds scenes by id through a table of factories, and
 * passes background and foreground changes on to stage, sound and settings.
 */
#include "app/AppLifecycle.h"

namespace quendrow {

// The members after services_ read the member, not the parameter, which has been moved from by
// then. This relies on services_ being declared first.
AppLifecycle::AppLifecycle(Services services, SceneTable scenes, const ScreenMetrics& metrics,
                           float frameWidth)
    : services_(std::move(services)), scenes_(std::move(scenes)),
      status_(classifyDevice(metrics, frameWidth), services_.folders.writable, services_.clock),
      typeface_(services_.folders.assets / "fonts/Mirel_Comic_Serif.ttf"),
      director_(services_.folders.assets) {
    FileTransaction::recover(services_.folders.writable);
    director_.setDesignSize(
        {static_cast<float>(status_.designWidth), static_cast<float>(status_.designHeight)});
    director_.renderer().enableDepthTest();
    // Nearly every scene cuts its paper, bars and veil from these, and they are large and slow to decode.
    for (const char* sheet :
         {"bgwhite.png", "bgtopbottom.png", "bgmiddlemenu2.png", "bgtransblack.png", "bgbtntrans.png"})
        director_.textures().keep(sheet);
    // Comes last, since the intro's factory receives this object and may use whatever was set up
    // above.
    director_.replaceScene(scenes_.intro(*this));
}

std::unique_ptr<Scene> AppLifecycle::makeScene(SceneId id) {
    // The table must hold the menu, or the fallback itself throws. The result may be null.
    return scenes_.byId.at(scenes_.byId.contains(id) ? id : SceneId::Menu)(*this);
}

void AppLifecycle::enterBackground() {
    director_.suspend();
    services_.audio.pause();
    status_.settings.flush();
}

void AppLifecycle::enterForeground() {
    director_.resume();
    services_.audio.resume();
}

} // namespace quendrow
