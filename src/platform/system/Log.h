#pragma once

#include <fmt/core.h>

#include <string>

namespace quendrow {

/// One line in the platform's log, shown only when debug output is asked for.
void logDebug(const std::string& line);

void logErrorLine(const std::string& line);

/// One line in the platform's log (stderr on a desktop) about something that went wrong.
template <class... Args>
void logError(fmt::format_string<Args...> format, Args&&... args) {
    logErrorLine(fmt::format(format, std::forward<Args>(args)...));
}

} // namespace quendrow
