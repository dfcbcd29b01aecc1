/*
 * Puts a scene with nothing but a BrushEngine into the app and feeds it strokes directly, without
 * touches. The director owns the scene and the scene owns the engine, so the engine pointer kept
 * here is good only while that scene is on show. Commits and undos come back through the listener
 * into `events`.
 */
#include "support/Easel.h"

namespace quendrow {
namespace {

struct EngineScene final : Scene {
    EngineScene(AppLifecycle& app, bool sketchMode, BrushEngine::Listener listener)
        : Scene(app.director().designSize()), engine(*this, app, sketchMode, std::move(listener)) {}

    BrushEngine engine;
};

} // namespace

Easel::Easel(bool sketchMode, PlatformType type, Path assets) : TestApp(type, std::move(assets)) {
    auto scene = std::make_unique<EngineScene>(
        app(), sketchMode,
        BrushEngine::Listener{[this](bool erased) { events.emplace_back(erased ? "erase" : "paint"); },
                              [this] { events.emplace_back("undo"); }});
    engine_ = &scene->engine;
    director().replaceScene(std::move(scene));
    frames();
}

void Easel::choose(PaintTool tool, int toolSize) {
    status().toolSize = toolSize;
    engine().chooseTool(tool);
}

void Easel::chooseColor(int index) {
    // Selects the slot after the rainbow, which shows the first recent colour. Recent colours
    // count from 1, so entry 4 is stored as 5.
    status().curPaintIndex = kRainbowSlot + 1;
    status().recentColors[0] = index + 1;
    engine().setCurRGB(false);
}

Point Easel::pointAt(Cell cell) {
    return {cell.x + 0.5f, engine().geometry().canvasTop - cell.row + 0.5f};
}

void Easel::start(const std::vector<Cell>& path) {
    engine().beginStroke(pointAt(path.front()));
    // The path goes in whole, so its first pixel is also the first point added. It must not be
    // empty.
    extend(path);
}

void Easel::extend(const std::vector<Cell>& path) {
    for (const Cell cell : path) {
        engine().addStrokePoint(pointAt(cell));
        frames(2);
    }
}

void Easel::stroke(const std::vector<Cell>& path) {
    start(path);
    engine().endStroke();
    wait(0.2);
}

Image Easel::shown() {
    const CanvasGeometry& geometry = engine().geometry();
    const Image screen = screenshot();
    Image canvas(geometry.canvasWidth, geometry.canvasHeight);
    // Skips the top adHeight rows and copies the rest in one run, which works only because the
    // screen is as wide as the canvas.
    std::copy_n(&screen.at(0, status().adHeight), canvas.pixels.size(), canvas.pixels.begin());
    return canvas;
}

Image Easel::saved(CanvasPlane plane) {
    engine().beginSave(plane);
    return engine().finishSave(plane).read();
}

} // namespace quendrow
