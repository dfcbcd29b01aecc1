#pragma once

#include "app/AppLifecycle.h"

namespace quendrow {

/// Every scene of the app.
SceneTable allScenes();

} // namespace quendrow
