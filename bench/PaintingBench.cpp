#include "Bench.h"

#include "platform/gfx/RenderTarget.h"
#include "scenes/coloring/RegionSeedFile.h"
#include "scenes/shell/ListS.h"
#include "support/Child.h"

namespace quendrow {
namespace {

int pictureWithMostSeeds() {
    std::map<std::size_t, int> bySeedCount;
    for (int pictureNo = 1; pictureNo <= kLineArtCount; ++pictureNo)
        bySeedCount[loadRegionSeeds(assetFolder(), pictureNo).size()] = pictureNo;
    return bySeedCount.rbegin()->second;
}

/// Building the colouring scene for the most detailed picture.
void picture_open(benchmark::State& state) {
    TestApp app(kBenchDevice);
    app.skipIntro();
    app.status().pictureIndex = pictureWithMostSeeds();
    std::unique_ptr<Scene> scene;
    measure(
        state, [&] { scene.reset(); }, [&] { scene = app.app().makeScene(SceneId::Coloring); });
    if (!scene)
        state.SkipWithError("the scene was not built");
}
QUENDROW_BENCHMARK(picture_open);

/// One whole frame of a running brush stroke, over twenty undo entries of 300 x 300.
void paint_frame(benchmark::State& state) {
    Child child(kBenchDevice);
    child.startPicture(SceneId::Coloring);
    child.chooseTool(PaintTool::Brush);
    // The widest brush's box reaches 45 pixels beyond the path, and the last half step is not painted.
    for (int entry = 0; entry < 20; ++entry)
        child.stroke({60, 60 + 30 * entry}, {280, 280 + 30 * entry});

    const RenderTarget screen(child.director().renderer(), child.status().designWidth,
                              child.status().designHeight, kTransparent);
    const auto finger = [&](int frame) {
        return child.canvasPoint(190, 480) + Point(std::sin(frame * 0.1), std::cos(frame * 0.1)) * 140.0f;
    };
    int frame = 0;
    child.down(finger(frame));
    measure(
        state, [] {},
        [&] {
            child.move(finger(++frame));
            child.director().draw(screen.surface());
        });
}
QUENDROW_BENCHMARK(paint_frame);

} // namespace
} // namespace quendrow
