#pragma once
// The clock, behind an interface so that tests can fix the time.

#include <ctime>
#include <string>

namespace orvane {

class Clock {
  public:
    virtual ~Clock() = default;
    virtual std::time_t now() const = 0;
};

class SystemClock : public Clock {
  public:
    std::time_t now() const override { return std::time(nullptr); }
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

}  // namespace orvane
