#include "scenes/painting/ZoomBar.h"

namespace quendrow {
namespace {

constexpr Rank kBackground{1200, 1200};
constexpr Rank kMenu{1201, 1201};
constexpr PerDevice<float> kZoomButtonScales{.phone = 1.15f, .phoneHD = 1.25f, .pad = 0.8f, .pad9 = 0.8f};

} // namespace

ZoomBar::ZoomBar(const Easel& easel, std::function<void()> onZoomOut, std::function<void()> onBackToPainting)
    : background_(easel.scene.addStrip(easel.rank(kBackground), "bgtopbottom.png", 0, easel.barsTop())),
      zoomMenu_(easel.scene.add<Menu>(easel.rank(kMenu), easel.scene.size)) {
    const auto addButton = [&](const char* picture, double x, std::function<void()> onTap) {
        zoomMenu_.add<Button>({}, easel.scene.buttonPictures(picture),
                              Point(easel.scene.size.width * x, easel.barsTop() / 2),
                              kZoomButtonScales[easel.status.platformType], std::move(onTap));
    };
    addButton("btnbrush.png", 0.66, std::move(onBackToPainting));
    addButton("btnglassesminus.png", 0.34, std::move(onZoomOut));
    setShown(false);
}

} // namespace quendrow
