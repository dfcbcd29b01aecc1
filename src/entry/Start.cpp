/*
 * Starts the app: it checks the folders, picks or makes the view, builds the services and runs the
 * app in that view. The screen metrics wait in a file-wide variable between sendScreenSize and
 * runApp.
 */
#include "entry/Start.h"

#include "entry/Scenes.h"
#include "platform/system/Log.h"
#include "platform/system/MixerAudio.h"

namespace quendrow {
namespace {

ScreenMetrics sentMetrics;

Size sentSize() {
    constexpr Size kSmallestDesign{640, 960};
    const bool sent = sentMetrics.swidth >= 1 && sentMetrics.sheight >= 1;
    // One side below 1 discards both, so a sent width is never paired with the fallback height.
    // Only a view made here uses the fallback; AppLifecycle gets the metrics as they were sent.
    return sent ? Size{sentMetrics.swidth, sentMetrics.sheight} : kSmallestDesign;
}

void prepare(const Folders& folders) {
    if (!fileExists(folders.assets / "Default.png"))
        throw std::runtime_error(fmt::format("no assets in {}", folders.assets.string()));
    std::error_code error;
    std::filesystem::create_directories(folders.writable, error);
    if (error)
        throw std::runtime_error(
            fmt::format("cannot create the data folder {} ({})", folders.writable.string(), error.message()));
}

} // namespace

void sendScreenSize(const ScreenMetrics& metrics) {
    sentMetrics = metrics;
}

void runApp(const Folders& folders, HostActivity& host, View* hostView) {
    logDebug("Quendrow is starting");
    prepare(folders);
    std::optional<View> ownView;
    View& view = hostView ? *hostView : ownView.emplace("My Game", sentSize());

    // The services are declared before the app, so they are destroyed after it.
    const SystemClock clock;
    Random random(std::random_device{}());
    MixerAudio audio(folders.assets);
    AppLifecycle app({folders, clock, random, audio, host}, allScenes(), sentMetrics, view.frameWidth());
    view.run(app);
}

} // namespace quendrow
