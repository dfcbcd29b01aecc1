/*
 * Lets tests run scenes on a bare director and write pictures as rows of letters. `textureOf`
 * turns such rows into a texture and `gridOf` turns an image back into rows, so expected and drawn
 * pixels compare as text. Time moves only through `frames`; `screenshot` draws the current state
 * without a step.
 */
#pragma once

#include "platform/gfx/RenderTarget.h"
#include "platform/stage/Director.h"
#include "support/Sandbox.h"

#include <fmt/core.h>

namespace quendrow {

using Grid = std::vector<std::string>;

/// What the letters of a grid stand for. Any other colour reads as '?'.
inline const std::map<char, Rgba> kGridColors{{'.', {0, 0, 0, 255}},
                                              {'W', {255, 255, 255, 255}},
                                              {'R', {255, 0, 0, 255}},
                                              {'G', {0, 255, 0, 255}},
                                              {'B', {0, 0, 255, 255}}};

// Needs at least one row, and rows as wide as the first. A letter without a colour throws. In a
// grid 3 wide, pixel 4 is row 1, column 1.
inline SharedTexture textureOf(const Grid& grid) {
    Image image(static_cast<int>(grid[0].size()), static_cast<int>(grid.size()));
    for (std::size_t i = 0; i < image.pixels.size(); ++i)
        image.pixels[i] = kGridColors.at(grid[i / image.width][i % image.width]);
    return makeTexture(image);
}

inline Grid gridOf(const Image& image) {
    Grid grid(image.height, std::string(image.width, '?'));
    for (std::size_t i = 0; i < image.pixels.size(); ++i)
        for (const auto& [letter, color] : kGridColors)
            if (image.pixels[i] == color)
                grid[i / image.width][i % image.width] = letter;
    return grid;
}

/// A scene that notes its touches, as in "moved 0@10,20 1@30,40".
struct ListeningScene : Scene {
    using Scene::Scene;

    std::vector<std::string> heard;

    void touchesBegan(Touches touches) override { note("began", touches); }
    void touchesMoved(Touches touches) override { note("moved", touches); }
    void touchesEnded(Touches touches) override { note("ended", touches); }
    void touchesCancelled(Touches touches) override { note("cancelled", touches); }

    // One call makes one entry, however many touches it brings. Four significant digits hide float
    // noise: 12.3456 reads as 12.35.
    void note(std::string event, Touches touches) {
        for (const Touch& touch : touches)
            event += fmt::format(" {}@{:.4g},{:.4g}", touch.id, touch.location.x, touch.location.y);
        heard.push_back(std::move(event));
    }
};

/// The platform layer without the app: a director that shows one empty scene.
class Stage {
public:
    explicit Stage(Size size = {4, 4}) : director(withGl()) {
        director.setDesignSize(size);
        scene = &replaceScene();
        frames();
    }

    Director director;
    // Set once, by the constructor. After a later `replaceScene`, use the reference that it
    // returns.
    ListeningScene* scene;

    ListeningScene& replaceScene(double fadeSeconds = 0) {
        auto next = std::make_unique<ListeningScene>(director.designSize());
        // Taken before the move, which leaves `next` empty.
        ListeningScene& added = *next;
        director.replaceScene(std::move(next), fadeSeconds);
        return added;
    }

    void frames(int count = 1, double seconds = kFrameSeconds) {
        for (int i = 0; i < count; ++i)
            director.step(seconds);
    }

    Image screenshot() {
        const auto [width, height] = director.designSize();
        const RenderTarget screen(director.renderer(), width, height, kTransparent);
        director.draw(screen.surface());
        return screen.read();
    }

private:
    // Called while `director` is being initialised, so that `requireGl` runs before the director
    // is built.
    static Path withGl() {
        requireGl();
        return assetFolder();
    }
};

} // namespace quendrow
