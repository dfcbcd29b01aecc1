// Writes, with the app's own writers, one good file of each kind that the app saves, as a start for the
// fuzzers: a registry, settings, a fill map and a picture. The assets give the rest.

#include "app/GameStatus.h"
#include "app/SettingKeys.h"
#include "platform/gfx/Png.h"
#include "scenes/drawing/FillMapFile.h"
#include "support/Sandbox.h"

#include <fstream>

// Takes the corpus folder as its one argument. Gives 2 when called otherwise and 1 when the
// registry cannot be written. The subfolders must exist already, since neither copying nor opening
// a file makes them.
int main(int argc, char** argv) {
    using namespace quendrow;
    if (argc != 2)
        return 2;
    const Path corpus = argv[1];
    const TempFolder folder;
    const SetClock clock;
    {
        // The status lives only in this block, so the registry and the settings are closed before
        // their files are copied.
        GameStatus status(deviceOf(PlatformType::Pad), folder.path(), clock);
        // Deleting row 1 leaves the drawing as row 2, so the ids in the sample do not start at 1.
        if (!status.registry.openDB() || !status.registry.addDB(kColoring, 7, 1) ||
            !status.registry.addDB(kDrawing, 0, 2) || !status.registry.deleteDB(1))
            return 1;
        status.settings.set(setting::kDrawTool, 3);
        status.settings.set(setting::kMagicEnable, true);
        status.settings.set(setting::kRecentColors[2], 40);
    }
    std::filesystem::copy_file(folder / "savedb.sqlite", corpus / "registry" / "savedb.sqlite",
                               std::filesystem::copy_options::overwrite_existing);
    std::filesystem::copy_file(folder / "settings.plist", corpus / "settings" / "settings.plist",
                               std::filesystem::copy_options::overwrite_existing);
    std::filesystem::copy_file(folder / "settings.plist", corpus / "plist" / "settings.plist",
                               std::filesystem::copy_options::overwrite_existing);

    PixelMap fillMap(20, 12, 1);
    // Read row by row, this gives runs of 103, 14 and 123 pixels, 240 in all.
    for (int x = 3; x < 17; ++x)
        fillMap.at(x, 5) = 2;
    Bytes page{20, 12};
    const Bytes runs = encodeFillMap(fillMap);
    page.insert(page.end(), runs.begin(), runs.end());

    Image picture(5, 3, {200, 10, 30, 128});
    picture.at(2, 1) = {0, 0, 0, 255};
    const std::pair<Path, Bytes> written[] = {{corpus / "fillmap" / "page.dat", page},
                                              {corpus / "png" / "small.png", encodePng(picture).value()}};
    // Each stream is a temporary, so its file is written out and closed before the next one.
    for (const auto& [file, content] : written)
        std::ofstream(file, std::ios::binary)
            .write(reinterpret_cast<const char*>(content.data()),
                   static_cast<std::streamsize>(content.size()));
    return 0;
}
