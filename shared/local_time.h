#pragma once
// The clock, behind an interface so that tests can fix the time.

#include <cstdint>
#include <ctime>
#include <string>

namespace orvane {

class Clock {
  public:
    virtual ~Clock() = default;
    virtual std::time_t now() const = 0;
    // Milliseconds since the epoch; a clock without them gives whole seconds.
    virtual std::int64_t nowMilliseconds() const { return std::int64_t{now()} * 1000; }
};

class SystemClock : public Clock {
  public:
    std::time_t now() const override { return std::time(nullptr); }
    std::int64_t nowMilliseconds() const override;
};

Clock& systemClock();

// Local date and time as shown to the user: "2026/12/12 9:05:07"
// (short date, a blank, long time).
std::string formatLocalDateTime(std::time_t t);

// Local date only, "2026/12/12", and a variant safe in a file name, "2026-12-12".
std::string formatLocalDate(std::time_t t);
std::string formatLocalDateForFileName(std::time_t t);

// Local time only, "9:05:07".
std::string formatLocalTime(std::time_t t);

// Local date and time to the millisecond, fixed width: "2026-12-12 09:05:07.042".
std::string formatLocalMilliseconds(std::int64_t msSinceEpoch);

}  // namespace orvane
