/*
 * Packs the system's local time into two integers; `tm` counts years from 1900 and months from 0,
 * hence the additions.
 */
#include "platform/system/Clock.h"

#include <ctime>

namespace quendrow {

LocalTime SystemClock::now() const {
    const std::time_t time = std::time(nullptr);
    std::tm local{};
    localtime_r(&time, &local);
    return {.date = (local.tm_year + 1900) * 10000 + (local.tm_mon + 1) * 100 + local.tm_mday,
            .seconds = local.tm_hour * 3600 + local.tm_min * 60 + local.tm_sec};
}

} // namespace quendrow
