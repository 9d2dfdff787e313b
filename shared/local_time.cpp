#include "shared/local_time.h"

#include <cstdio>

namespace orvane {

namespace {

std::tm localParts(std::time_t t) {
    std::tm parts{};
    localtime_r(&t, &parts);
    return parts;
}

}  // namespace

Clock& systemClock() {
    static SystemClock clock;
    return clock;
}

std::string formatLocalDate(std::time_t t) {
    const std::tm p = localParts(t);
    char buf[32];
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
    std::snprintf(buf, sizeof buf, "%d:%02d:%02d", p.tm_hour, p.tm_min, p.tm_sec);
    return buf;
}

std::string formatLocalDateTime(std::time_t t) {
    return formatLocalDate(t) + " " + formatLocalTime(t);
}

}  // namespace orvane
