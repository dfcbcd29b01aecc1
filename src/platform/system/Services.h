#pragma once

#include "platform/system/Audio.h"
#include "platform/system/Clock.h"
#include "platform/system/Files.h"
#include "platform/system/HostActivity.h"
#include "platform/system/Random.h"

namespace quendrow {

struct Folders {
    Path assets;
    Path writable;
};

/// Everything outside the app that it depends on. It is handed in, so that a test can run the real app
/// on its own clock and seed, and hear what it plays and calls.
struct Services {
    Folders folders;
    const Clock& clock;
    Random& random;
    Audio& audio;
    HostActivity& host;
};

} // namespace quendrow
