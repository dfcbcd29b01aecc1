/*
 * Lays a strip over the area of both bars, with two buttons halfway up it, and passes their taps
 * to the callbacks it was given. The nodes are built once, and afterwards only their visibility
 * changes.
 */
#include "scenes/painting/ZoomBar.h"

namespace quendrow {
namespace {

// Ranks above the tool bar's 800 to 804, so that the strip covers it.
constexpr Rank kBackground{1200, 1200};
constexpr Rank kMenu{1201, 1201};
constexpr PerDevice<float> kZoomButtonScales{.phone = 1.15f, .phoneHD = 1.25f, .pad = 0.8f, .pad9 = 0.8f};

} // namespace

ZoomBar::ZoomBar(const Studio& studio, std::function<void()> onZoomOut,
                 std::function<void()> onBackToPainting)
    : background_(studio.scene.addStrip(studio.rank(kBackground), "bgtopbottom.png", 0, studio.barsTop())),
      zoomMenu_(studio.scene.add<Menu>(studio.rank(kMenu), studio.scene.size)) {
    const auto addButton = [&](const char* picture, double x, std::function<void()> onTap) {
        zoomMenu_.add<Button>({}, studio.scene.buttonPictures(picture),
                              Point(studio.scene.size.width * x, studio.barsTop() / 2),
                              kZoomButtonScales[studio.status.platformType], std::move(onTap));
    };
    addButton("btnbrush.png", 0.66, std::move(onBackToPainting));
    addButton("btnglassesminus.png", 0.34, std::move(onZoomOut));
    // Stays hidden until the scene's `refreshMenus` finds zoom mode on.
    setShown(false);
}

} // namespace quendrow
