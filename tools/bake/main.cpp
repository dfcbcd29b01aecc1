/*
 * Runs exactly one bake command per call; the commands work inside the parse, so their exceptions
 * reach the handler, which prints the message and returns failure.
 */
#include "DrawCommand.h"
#include "PlistCommand.h"
#include "pictures/PictureCommand.h"

#include <CLI/CLI.hpp>
#include <fmt/core.h>

int main(int argc, char** argv) try {
    CLI::App app("Turns the sources in art/ into the assets that Quendrow loads.");
    app.require_subcommand(1);
    quendrow::bake::addDrawCommand(app);
    quendrow::bake::addPlistCommand(app);
    quendrow::bake::addPictureCommand(app);
    CLI11_PARSE(app, argc, argv);
    return EXIT_SUCCESS;
} catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    return EXIT_FAILURE;
}
