#pragma once

#include "platform/stage/Director.h"

namespace quendrow {

/// What a view runs.
class Application {
public:
    virtual ~Application() = default;

    virtual Director& director() = 0;
    virtual void enterBackground() = 0;
    virtual void enterForeground() = 0;
};

} // namespace quendrow
