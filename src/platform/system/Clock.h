#pragma once

namespace quendrow {

struct LocalTime {
    int date = 0;    ///< YYYYMMDD.
    int seconds = 0; ///< Since midnight.
};

/// A YYYYMMDD date taken apart.
struct CalendarDate {
    explicit constexpr CalendarDate(int date)
        : year(date / 10000), month(date % 10000 / 100), day(date % 100) {}

    int year;
    int month;
    int day;
};

/// The wall clock. Animation does not use it: that runs on the time that each frame is given.
class Clock {
public:
    virtual ~Clock() = default;
    virtual LocalTime now() const = 0;
};

class SystemClock final : public Clock {
public:
    LocalTime now() const override;
};

} // namespace quendrow
