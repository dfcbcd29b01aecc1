/*
 * Passes finished lines to SDL's application log.
 */
#include "platform/system/Log.h"

#include <SDL_log.h>

namespace quendrow {

void logDebug(const std::string& line) {
    // The fixed "%s" keeps percent signs in the line from being read as a format.
    SDL_LogDebug(SDL_LOG_CATEGORY_APPLICATION, "%s", line.c_str());
}

void logErrorLine(const std::string& line) {
    SDL_LogError(SDL_LOG_CATEGORY_APPLICATION, "%s", line.c_str());
}

} // namespace quendrow
