#pragma once

#include "app/Device.h"
#include "platform/stage/View.h"
#include "platform/system/Services.h"

namespace quendrow {

/// Stores what the next launch classifies the device by. Call it before `runApp`.
void sendScreenSize(const ScreenMetrics& metrics);

/// Runs the app on the calling thread until it quits, in the host's view or else in a new one of the size
/// sent. Throws std::runtime_error, with one line that says why, when it cannot start.
void runApp(const Folders& folders, HostActivity& host, View* hostView = nullptr);

} // namespace quendrow
