#include "Bench.h"

#include "platform/gfx/RenderTarget.h"
#include "support/Child.h"
#include "support/SavedPictures.h"

#include <fstream>
#include <unistd.h>

namespace quendrow {
namespace {

constexpr int kChangesInATour = 10;
constexpr int kSavedPictures = 12;

double residentMegabytes() {
    double total = 0, resident = 0;
    std::ifstream("/proc/self/statm") >> total >> resident;
    return resident * static_cast<double>(sysconf(_SC_PAGESIZE)) / 1e6;
}

/// From the menu through every scene and back, drawing each and painting on three pictures.
void tour(Child& child, const RenderTarget& screen, int number) {
    // Several frames, as on a display: the driver holds on to the textures of the last few.
    const auto show = [&] {
        for (int frame = 0; frame < 4; ++frame) {
            child.frames();
            child.director().draw(screen.surface());
            glFinish();
        }
    };
    const auto visit = [&](SceneId scene) {
        child.open(scene);
        show();
    };
    const auto paint = [&] {
        child.stroke({100, 100}, {500, 500});
        show();
    };
    visit(SceneId::List);
    child.startPicture(SceneId::Coloring, 1 + number);
    paint();
    visit(SceneId::List);
    child.startPicture(SceneId::Drawing);
    paint();
    visit(SceneId::List);
    visit(SceneId::Menu);
    visit(SceneId::Gallery);
    child.reopen(1 + number % kSavedPictures);
    paint();
    visit(SceneId::Gallery);
    visit(SceneId::Menu);
}

/// 200 scene changes. `growth_MB` is what they add to the resident memory after the first 20.
void scene_changes(benchmark::State& state) {
    Child child(kBenchDevice, Child::Pictures::Real);
    putPictures(child, pictureRows(kColoring, kSavedPictures, 4));
    const RenderTarget screen(child.director().renderer(), child.status().designWidth,
                              child.status().designHeight, kTransparent);
    while (state.KeepRunning()) {
        double warmedUp = 0;
        for (int changes = 0; changes < 200; changes += kChangesInATour) {
            if (changes == 20)
                warmedUp = residentMegabytes();
            tour(child, screen, changes / kChangesInATour);
        }
        state.counters["resident_MB"] = residentMegabytes();
        state.counters["growth_MB"] = residentMegabytes() - warmedUp;
    }
}
QUENDROW_BENCHMARK(scene_changes)->Iterations(1);

} // namespace
} // namespace quendrow
