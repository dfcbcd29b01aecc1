/*
 * Bakes an SVG into a PNG in one of three ways: whole, cropped to a view, or as a pressed button.
 * Parsing fills a shared `DrawOptions`, then the callback sets the font, renders and writes the
 * file. Errors leave as exceptions.
 */
#include "DrawCommand.h"

#include "core/Files.h"
#include "core/Svg.h"

#include <array>
#include <optional>

namespace quendrow::bake {
namespace {

struct DrawOptions {
    std::string source;
    std::string output;
    int width = 0;
    int height = 0;
    std::optional<std::array<double, 4>> view;
    bool pressed = false;
    std::string font;
};

/// A pressed button sinks onto its rim, by the same few pixels whatever its size, and falls into shade.
Bitmap renderPressed(Svg& svg, int width, int height) {
    constexpr double kTravel = 4;
    constexpr Rgba kWarmShade{240, 220, 205};

    svg.setStyle(".rim { display: none }");
    // The view starts 4 pixels above the drawing, so row 0 lands on row 4 and the bottom 4 rows
    // are cut off.
    Bitmap bitmap = svg.render(width, height, {0, -kTravel, 1.0 * width, 1.0 * height});
    for (Rgba& pixel : bitmap.pixels) {
        // Multiplies in int and rounds down, so green 200 becomes 200 * 220 / 255 = 172. Alpha
        // stays as it is.
        pixel.r = pixel.r * kWarmShade.r / 255;
        pixel.g = pixel.g * kWarmShade.g / 255;
        pixel.b = pixel.b * kWarmShade.b / 255;
    }
    return bitmap;
}

Bitmap render(const DrawOptions& options) {
    Svg svg(options.source);
    // A view is stretched to the output, so only the other two ways hold the drawing to the
    // output's size.
    if (options.view) {
        const auto [x, y, width, height] = *options.view;
        return svg.render(options.width, options.height, {x, y, width, height});
    }
    svg.requireSize(options.width, options.height);
    return options.pressed ? renderPressed(svg, options.width, options.height)
                           : svg.render(options.width, options.height);
}

} // namespace

void addDrawCommand(CLI::App& app) {
    // Shared with the callback, because parsing fills the options after this function has
    // returned.
    const auto options = std::make_shared<DrawOptions>();
    CLI::App& command = *app.add_subcommand("draw", "Bake one SVG source into one PNG");
    command.add_option("source", options->source, "The SVG file")->required();
    command.add_option("output", options->output, "The PNG file")->required();
    command.add_option("width", options->width, "In pixels")->required()->check(CLI::PositiveNumber);
    command.add_option("height", options->height, "In pixels")->required()->check(CLI::PositiveNumber);
    command.add_option("--font", options->font, "The font file for all text")->required();
    CLI::Option* view =
        command.add_option("--view", options->view, "Only this x,y,width,height of the source")
            ->delimiter(',');
    // `render` would ignore `pressed` beside a view, so the two are refused together.
    command.add_flag("--pressed", options->pressed, "The button held down")->excludes(view);
    command.callback([options] {
        useOnlyFont(options->font);
        writePng(options->output, render(*options));
    });
}

} // namespace quendrow::bake
