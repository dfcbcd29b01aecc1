#pragma once

#include "app/Device.h"
#include "platform/system/Geometry.h"

#include <fmt/core.h>

namespace quendrow {

/// Every colouring picture has this size.
constexpr int kLineArtWidth = 768;
constexpr int kLineArtHeight = 983;

inline std::string lineArtName(int pictureNo) {
    return fmt::format("{:02}.png", pictureNo);
}

/// The sizes and scales of a picture on one device class, which painting and the gallery must agree on.
struct PictureFormat {
    int canvasWidth;
    int canvasHeight;
    int artTop; ///< The first row of the line art that the canvas shows.
    int artHeight;
    Point lineArtFullScale;
    Point lineArtThumbScale;
    Point paintThumbScale; ///< Of the colour layer, and of a drawing's sketch layer.

    /// Truncated, so 199 wide and not 200 on the classes whose canvas is 750.
    glm::ivec2 thumbnailSize() const { return {Point(canvasWidth, canvasHeight) * paintThumbScale}; }

    Rect artArea() const {
        return {0, static_cast<float>(artTop), kLineArtWidth, static_cast<float>(artHeight)};
    }
};

constexpr PerDevice<PictureFormat> kPictureFormats{
    .phone = {.canvasWidth = 640,
              .canvasHeight = 670,
              .artTop = 90,
              .artHeight = 804,
              .lineArtFullScale = {0.8333f, 0.8333f},
              .lineArtThumbScale = {0.234375f, 0.23506522f},
              .paintThumbScale = {0.28125f, 0.2820895f}},
    .phoneHD = {.canvasWidth = 750,
                .canvasHeight = 960,
                .artTop = 0,
                .artHeight = 983,
                .lineArtFullScale = {0.9765625f, 0.9766023f},
                .lineArtThumbScale = {0.2604166f, 0.2604272f},
                .paintThumbScale = {0.2666666f, 0.2666666f}},
    .pad = {.canvasWidth = 750,
            .canvasHeight = 920,
            .artTop = 22,
            .artHeight = 940,
            .lineArtFullScale = {0.9765625f, 0.9787234f},
            .lineArtThumbScale = {0.2604166f, 0.2606383f},
            .paintThumbScale = {0.2666666f, 0.26630434f}},
    .pad9 = {.canvasWidth = 768,
             .canvasHeight = 804,
             .artTop = 90,
             .artHeight = 804,
             .lineArtFullScale = {1, 1},
             .lineArtThumbScale = {0.234375f, 0.23506522f},
             .paintThumbScale = {0.234375f, 0.23506522f}},
};

} // namespace quendrow
