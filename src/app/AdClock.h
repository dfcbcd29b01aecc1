#pragma once

#include "platform/system/Clock.h"

namespace quendrow {

/// Paces full-screen advertisements: at most one in five minutes, and none in the first five.
class AdClock {
public:
    explicit AdClock(const Clock& clock) : clock_(clock) { checkTime(); }

    /// Whether one may be shown now. A yes starts the wait anew.
    bool checkTime();

private:
    const Clock& clock_;
    int lastCheckDate_ = 0;
    int lastCheckSeconds_ = 0;
};

} // namespace quendrow
