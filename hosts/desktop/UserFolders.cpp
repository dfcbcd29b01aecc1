/*
 * Works out where the desktop program keeps its data, puts exported pictures and finds its assets,
 * from environment variables, the user-dirs.dirs file and the program's own location.
 */
#include "UserFolders.h"

#include "platform/system/Owned.h"

#include <SDL.h>

#include <cstdlib>
#include <fstream>

namespace quendrow {
namespace {

/// The XDG rules say to ignore a variable that is not an absolute path.
Path folderFromEnvironment(const char* variable, const Path& fallback) {
    const char* value = std::getenv(variable);
    return value && Path(value).is_absolute() ? value : fallback;
}

Path home() {
    return folderFromEnvironment("HOME", ".");
}

} // namespace

Path defaultDataFolder(const std::string& device) {
    return folderFromEnvironment("XDG_DATA_HOME", home() / ".local/share") / "quendrow" / device;
}

Path defaultExportFolder() {
    constexpr std::string_view kKey = "XDG_PICTURES_DIR=\"";
    constexpr std::string_view kHome = "$HOME";
    std::ifstream userDirs(folderFromEnvironment("XDG_CONFIG_HOME", home() / ".config") / "user-dirs.dirs");
    for (std::string line; std::getline(userDirs, line);) {
        if (!line.starts_with(kKey))
            continue;
        const std::string value = line.substr(kKey.size(), line.rfind('"') - kKey.size());
        // Joined as strings, since a Path join with an absolute rest would drop the home folder:
        // "$HOME/Bilder" leaves "/Bilder", and a home of /home/me gives /home/me/Bilder.
        return value.starts_with(kHome) ? home().string() + value.substr(kHome.size()) : value;
    }
    return home() / "Pictures";
}

Path defaultAssetFolder() {
    const Owned<char, SDL_free> programFolder(SDL_GetBasePath());
    // A base path of /opt/app/bin/ gives /opt/app/assets, and a null one gives ../assets, relative
    // to the working directory.
    return (Path(programFolder ? programFolder.get() : ".") / "../assets").lexically_normal();
}

} // namespace quendrow
