/*
 * Supplies the history root under the user's cache location, encoded for the file system, and a
 * per-history byte limit read from the environment.
 */
#include "editor/HistorySettings.h"

#include <QFile>
#include <QStandardPaths>
#include <charconv>
#include <cstdlib>
#include <string_view>

namespace ornell {

std::string defaultHistoryRoot() {
    const QString root = QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation) +
                         "/QuorvelOrnellPhoto/history/";
    return QFile::encodeName(root).toStdString();
}

std::uint64_t historyLimitBytes() {
    constexpr std::uint64_t kDefaultMiB = 2048;
    const char* text = std::getenv("ORNELL_HISTORY_LIMIT_MB");
    const std::string_view value = text ? text : "";
    std::uint64_t mib = 0;
    const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), mib);
    // Anything but a whole positive number falls back, so "12abc" gives 2 GiB; the upper bound
    // keeps the shift by 20 from overflowing, and "512" yields 536870912 bytes.
    const bool valid = !value.empty() && error == std::errc() &&
                       end == value.data() + value.size() && mib > 0 && mib <= (~0ull >> 20);
    return (valid ? mib : kDefaultMiB) << 20;
}

} // namespace ornell
