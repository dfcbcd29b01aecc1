/*
 * Compares the clock with the time of the last yes, or of the first call.
 */
#include "app/AdClock.h"

namespace quendrow {

bool AdClock::checkTime() {
    constexpr int kPauseSeconds = 300;
    const auto [date, seconds] = clock_.now();
    const bool first = lastCheckDate_ == 0 && lastCheckSeconds_ == 0;
    const bool due = !first && (lastCheckDate_ < date || seconds - lastCheckSeconds_ > kPauseSeconds);
    // A refusal leaves the stored time alone, so asking often does not prolong the wait.
    if (first || due) {
        lastCheckDate_ = date;
        lastCheckSeconds_ = seconds;
    }
    return due;
}

} // namespace quendrow
