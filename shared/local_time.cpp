/*
 * Turns epoch times into local date and time texts and provides the process-wide system clock.
 * Each formatter splits the time into local parts with localtime_r and prints them with snprintf;
 * formatLocalDateTime joins the date and time texts. systemClock() hands out one function-static
 * SystemClock.
 */
#include "shared/local_time.h"

#include <chrono>
#include <cstdio>

namespace orvane {

namespace {

std::tm localParts(std::time_t t) {
    std::tm parts{};
    // localtime_r fills the caller's struct instead of a shared static one.
    localtime_r(&t, &parts);
    return parts;
}

}  // namespace

std::int64_t SystemClock::nowMilliseconds() const {
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

Clock& systemClock() {
    static SystemClock clock;
    return clock;
}

std::string formatLocalDate(std::time_t t) {
    const std::tm p = localParts(t);
    char buf[32];
    // tm_year counts from 1900 and tm_mon from 0; the month and day are not zero-padded.
    std::snprintf(buf, sizeof buf, "%d/%d/%d", p.tm_year + 1900, p.tm_mon + 1, p.tm_mday);
    return buf;
}

std::string formatLocalDateForFileName(std::time_t t) {
    const std::tm p = localParts(t);
    char buf[32];
    std::snprintf(buf, sizeof buf, "%d-%d-%d", p.tm_year + 1900, p.tm_mon + 1, p.tm_mday);
    return buf;
}

std::string formatLocalTime(std::time_t t) {
    const std::tm p = localParts(t);
    char buf[32];
    // Hours are not padded, but minutes and seconds always have two digits.
    std::snprintf(buf, sizeof buf, "%d:%02d:%02d", p.tm_hour, p.tm_min, p.tm_sec);
    return buf;
}

std::string formatLocalDateTime(std::time_t t) {
    return formatLocalDate(t) + " " + formatLocalTime(t);
}

std::string formatLocalMilliseconds(std::int64_t ms) {
    // Floor division: a moment before the epoch still has 0..999 milliseconds.
    std::int64_t seconds = ms / 1000;
    std::int64_t rest = ms % 1000;
    // For ms = -1, C++ gives seconds 0 and rest -1; this turns that into second -1 with 999
    // milliseconds.
    if (rest < 0) {
        rest += 1000;
        --seconds;
    }
    const std::tm p = localParts(static_cast<std::time_t>(seconds));
    char buf[48];
    std::snprintf(buf, sizeof buf, "%04d-%02d-%02d %02d:%02d:%02d.%03d", p.tm_year + 1900,
                  p.tm_mon + 1, p.tm_mday, p.tm_hour, p.tm_min, p.tm_sec, static_cast<int>(rest));
    return buf;
}

}  // namespace orvane
