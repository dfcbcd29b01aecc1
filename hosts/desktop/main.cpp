/*
 * Turns the command line into a chosen screen and three folders, then runs the app in a desktop
 * window until it ends. The window and the host activity are locals of the run, so they outlive
 * the app that borrows them. Failures travel as exceptions to the outermost function, which prints
 * them and sets the exit code.
 */
#include "DesktopActivity.h"
#include "DesktopDevices.h"
#include "DesktopView.h"
#include "UserFolders.h"
#include "entry/Start.h"

#include <CLI/CLI.hpp>

#include <iostream>

namespace quendrow {
namespace {

int runDesktop(int argc, char** argv) {
    std::string device = "pad9";
    // Stays empty until after parsing, because the default folder depends on the device that is
    // chosen there.
    std::string dataFolder;
    std::string exportFolder = defaultExportFolder();
    std::string assetFolder = defaultAssetFolder();

    CLI::App options("Quendrow, a colouring and drawing app for children.", "quendrow");
    options.footer("The left mouse button is a finger. Hold Ctrl for a second one, to pinch in zoom mode.");
    options.set_version_flag("--version", "Quendrow " QUENDROW_VERSION);
    options.add_option("--device", device, "The screen to stand in for (default: pad9)")
        ->check(CLI::IsMember(kDesktopDevices))
        ->option_text("phone|phone-hd|pad|pad9");
    options
        .add_option("--data-dir", dataFolder,
                    "Pictures and settings (default: ~/.local/share/quendrow/DEVICE)")
        ->option_text("DIR");
    options
        .add_option("--export-dir", exportFolder,
                    "Shared pictures go to DIR/Quendrow (default: your Pictures)")
        ->option_text("DIR");
    options.add_option("--assets", assetFolder, "Artwork and sounds (default: those built with the program)")
        ->option_text("DIR");
    try {
        options.parse(argc, argv);
    } catch (const CLI::Success& helpOrVersion) {
        // Help and version requests arrive as exceptions too; this prints their text and returns
        // 0. Real parse errors are not caught here and end up in main.
        return options.exit(helpOrVersion);
    }

    // The lookup cannot fail: the option accepts only keys of this map, and the default is one of
    // them.
    const ScreenMetrics& screen = kDesktopDevices.at(device);
    sendScreenSize(screen);
    DesktopView view(screen);
    DesktopActivity activity(std::filesystem::absolute(exportFolder));
    runApp({.assets = assetFolder,
            .writable =
                std::filesystem::absolute(dataFolder.empty() ? defaultDataFolder(device) : Path(dataFolder))},
           activity, &view);
    return EXIT_SUCCESS;
}

} // namespace
} // namespace quendrow

int main(int argc, char** argv) {
    try {
        return quendrow::runDesktop(argc, argv);
    } catch (const std::exception& error) {
        std::cerr << "quendrow: " << error.what() << '\n';
        return EXIT_FAILURE;
    }
}
