#pragma once

#include <QString>
#include <cstdint>
#include <string>

namespace ornell {

// The product tag the usage report carries.
inline constexpr const char* kReportVersionTag = "OrnellPhoto1.7";

// "uid=...&uptime=...&nation=...&lang=...&sys=...&version=OrnellPhoto1.7": the unique id,
// the seconds the system has been up, the language id twice and the version code.
std::string usageReportText(const std::string& uniqueId, std::int64_t tickCount,
                            std::uint16_t langId, int versionCode);

// The address the report is sent to: the server, "/phpnew/stat/index.php?info=" and the
// report text in standard Base64 ("+", "/" and "=" as they are).
QString usageReportAddress(const QString& server, const std::string& reportText);

} // namespace ornell
