#include "Bench.h"

#include "platform/gfx/RenderTarget.h"
#include "support/SavedPictures.h"

namespace quendrow {
namespace {

constexpr int kPicturesPerDay = 10;

void fillGallery(TestApp& app, const benchmark::State& state) {
    putPictures(app, pictureRows(kColoring, static_cast<int>(state.range(0)), kPicturesPerDay));
}

/// What the loading scene waits for: from the registry to a gallery that is ready to draw.
void gallery_open(benchmark::State& state) {
    TestApp app(kBenchDevice);
    fillGallery(app, state);
    std::unique_ptr<Scene> gallery;
    measure(
        state, [&] { gallery.reset(); }, [&] { gallery = app.app().makeScene(SceneId::Gallery); });
}
QUENDROW_BENCHMARK(gallery_open)->Arg(100)->Arg(1000);

/// One frame, stepped and drawn, of a finger that drags the list up and down by a screen's height.
void gallery_frame(benchmark::State& state) {
    constexpr int kFramesEachWay = 40;
    constexpr int kSpeed = 30;
    TestApp app(kBenchDevice);
    fillGallery(app, state);
    app.open(SceneId::Gallery);
    const RenderTarget screen(app.director().renderer(), app.status().designWidth, app.status().designHeight,
                              kTransparent);
    Point finger(375, 130);
    app.down(finger);
    int frame = 0;
    measure(
        state, [&] { finger.y += frame++ / kFramesEachWay % 2 == 0 ? kSpeed : -kSpeed; },
        [&] {
            app.move(finger);
            app.director().draw(screen.surface());
        });
}
QUENDROW_BENCHMARK(gallery_frame)->Arg(100)->Arg(1000);

} // namespace
} // namespace quendrow
