#include "Bench.h"

#include "support/Easel.h"

namespace quendrow {
namespace {

/// The yardstick: every other time is judged as a multiple of this one.
void map_fill(benchmark::State& state) {
    const CanvasGeometry geometry(deviceOf(kBenchDevice));
    PixelMap map(geometry.canvasWidth, geometry.canvasHeight);
    int value = 0;
    while (state.KeepRunning()) {
        std::ranges::fill(map.cells(), ++value);
        benchmark::DoNotOptimize(map.cells().data());
        benchmark::ClobberMemory();
    }
}
QUENDROW_BENCHMARK(map_fill);

/// One tick of the widest brush: thirty dots, two pixels apart, on fresh canvas.
void brush_tick(benchmark::State& state) {
    Easel easel(false, kBenchDevice);
    const CanvasGeometry& geometry = easel.engine().geometry();
    Canvas canvas(easel.engine().canvasLayer(), easel.director().renderer(), geometry, CanvasPlane::Color);
    const Tip tip = loadTip(assetFolder(), PaintTool::Brush, kToolSizeCount, kBenchDevice);
    const PixelMap regionMap(geometry.canvasWidth, geometry.canvasHeight, 1);
    std::vector<Point> points(30);
    for (int i = 0; Point & point : points)
        point = easel.pointAt({300 + 2 * i++, 400});

    const Ink ink{regionMap, AlphaRule::BuildUpToFull, kBlack, 1};
    Trail trail(geometry);
    measure(
        state, [&] { trail = Trail(geometry); },
        [&] {
            if (const auto stamp = drawDots(trail, tip, ink, points, easel.random))
                canvas.stamp(*stamp);
            else
                state.SkipWithError("nothing was painted");
        });
}
QUENDROW_BENCHMARK(brush_tick);

/// Finding the area under a touch-down on an empty drawing.
void open_area_flood(benchmark::State& state) {
    const CanvasGeometry geometry(deviceOf(kBenchDevice));
    Regions regions(geometry.canvasWidth, geometry.canvasHeight, true);
    while (state.KeepRunning())
        benchmark::DoNotOptimize(regions.enterAt({300, 400}));
}
QUENDROW_BENCHMARK(open_area_flood);

/// The bucket's touch-down on a region that covers the page.
void bucket_fill(benchmark::State& state) {
    Easel easel(false, kBenchDevice);
    easel.choose(PaintTool::Bucket);
    measure(
        state, [&] { easel.engine().resetCanvas(); },
        [&] {
            easel.engine().beginStroke(easel.pointAt({300, 400}));
        });
}
QUENDROW_BENCHMARK(bucket_fill);

/// Committing 300 x 300 pixels. The undo list has room, so nothing is baked.
void stroke_commit(benchmark::State& state) {
    Easel easel(false, kBenchDevice);
    easel.choose(PaintTool::Bucket);
    PixelMap regions(easel.engine().geometry().canvasWidth, easel.engine().geometry().canvasHeight);
    for (int row = 200; row < 500; ++row)
        std::ranges::fill(regions.row(row).subspan(200, 300), 1);
    easel.engine().setRegionMap(regions);
    measure(
        state,
        [&] {
            easel.engine().runBack();
            easel.start({{300, 400}});
        },
        [&] { easel.engine().finishStroke(); });
}
QUENDROW_BENCHMARK(stroke_commit);

} // namespace
} // namespace quendrow
