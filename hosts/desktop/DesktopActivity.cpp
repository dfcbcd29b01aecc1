/*
 * Gives the app an export folder on disk and prints each shared path to standard output.
 */
#include "DesktopActivity.h"

#include "platform/system/Log.h"

#include <iostream>

namespace quendrow {

std::optional<std::string> DesktopActivity::getPath() {
    std::error_code error;
    std::filesystem::create_directories(exportFolder_ / "Quendrow", error);
    // The error code is tested because the call itself returns false for a folder that already
    // exists.
    if (!error)
        return exportFolder_.string();
    logError("cannot create the export folder in {}: {}", exportFolder_.string(), error.message());
    return std::nullopt;
}

void DesktopActivity::handOver(const std::string& path) {
    std::cout << path << '\n' << std::flush;
}

} // namespace quendrow
