/*
 * Formats a broken-down time as dash-separated numbers without padding.
 */
#include "common/TimeStamp.h"

namespace ornell {

std::string TimeStamp(const std::tm& t) {
    // tm_year counts from 1900 and tm_mon from 0, so year 126 and month 11 become 2026-12.
    return std::to_string(t.tm_year + 1900) + '-' + std::to_string(t.tm_mon + 1) + '-' +
           std::to_string(t.tm_mday) + '-' + std::to_string(t.tm_hour) + '-' +
           std::to_string(t.tm_min) + '-' + std::to_string(t.tm_sec);
}

std::string TimeStamp() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    // localtime_r fills a local tm, so calls from several threads do not share a result.
    localtime_r(&now, &local);
    return TimeStamp(local);
}

} // namespace ornell
