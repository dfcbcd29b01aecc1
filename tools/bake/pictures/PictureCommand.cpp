/*
 * Turns one SVG drawing into a line art image, a seed list and a thumbnail. The drawing is
 * rendered to an ink map, which is divided into regions and given seeds. The thumbnail skips that
 * step and is rendered afresh at its own size, so it shows the drawing without inked-in pockets.
 */
#include "pictures/PictureCommand.h"

#include "core/BakeError.h"
#include "core/Files.h"
#include "core/Svg.h"
#include "pictures/DeviceView.h"
#include "pictures/SeedFile.h"

#include <CLI/CLI.hpp>
#include <fmt/core.h>

namespace quendrow::bake {
namespace {

constexpr int kThumbnailWidth = 200;
constexpr int kThumbnailHeight = 256;
constexpr Rgba kLineCore{1, 1, 1, 255};

struct Options {
    std::filesystem::path source;
    int number = 0;
    std::filesystem::path folder;
};

/// White only hides the shapes behind it, so it counts as paper, like the undrawn page.
Ink inkOf(const Svg& drawing, int width, int height) {
    const Bitmap bitmap = drawing.render(width, height, {.width = kLineArtWidth, .height = kLineArtHeight});
    Ink ink(width, height);
    ink.forEachCell([&](Cell cell) {
        const Rgba pixel = bitmap.at(cell.x, cell.y);
        // Darkness is read from green alone and scaled by opacity: green 55 at alpha 128 gives 200
        // * 128 / 255 = 100.
        ink[cell] = (kSolidInk - pixel.g) * pixel.a / kSolidInk;
    });
    return ink;
}

Bitmap lineArtOf(const LineArt& art) {
    Bitmap bitmap(kLineArtWidth, kLineArtHeight);
    art.ink.forEachCell([&](Cell cell) {
        // Solid ink outside the core comes out as {0, 0, 0, 255}, so only the colour value 1 tells
        // the two apart.
        bitmap.at(cell.x, cell.y) = art.core[cell] ? kLineCore : Rgba{.a = art.ink[cell]};
    });
    return bitmap;
}

Bitmap thumbnailOf(const Svg& drawing) {
    const Ink ink = inkOf(drawing, kThumbnailWidth, kThumbnailHeight);
    Bitmap bitmap(ink.width(), ink.height());
    ink.forEachCell([&](Cell cell) {
        const std::uint8_t grey = kSolidInk - ink[cell];
        bitmap.at(cell.x, cell.y) = {grey, grey, grey, 255};
    });
    return bitmap;
}

void bakePicture(const Options& options) try {
    const Svg drawing(options.source);
    drawing.requireSize(kLineArtWidth, kLineArtHeight);
    // Labelling can throw, so it comes before the first write: a rejected drawing leaves earlier
    // output untouched.
    const ColoringPage page = makeColoringPage(inkOf(drawing, kLineArtWidth, kLineArtHeight));
    // Number 7 gives 07.png, dict7.plist and al07.png: only the plist's number goes unpadded.
    writePng(options.folder / fmt::format("{:02}.png", options.number), lineArtOf(page.art));
    writeFile(options.folder / fmt::format("dict{}.plist", options.number), seedFileText(page.seeds));
    writePng(options.folder / fmt::format("al{:02}.png", options.number), thumbnailOf(drawing));
} catch (const LabelError& error) {
    throw BakeError(options.source, error.what());
}

} // namespace

void addPictureCommand(CLI::App& app) {
    // Parsing fills the options and runs the callback after this function has returned, so the
    // callback shares their ownership.
    const auto options = std::make_shared<Options>();
    CLI::App* command =
        app.add_subcommand("picture", "Bake a colouring picture's line art, seeds and thumbnail");
    command->add_option("source", options->source, "The SVG drawing")->required();
    command->add_option("number", options->number, "Its place in the picture list")->required();
    command->add_option("folder", options->folder, "Where the three files go")->required();
    command->callback([options] { bakePicture(*options); });
}

} // namespace quendrow::bake
