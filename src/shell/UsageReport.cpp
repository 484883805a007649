/*
 * Builds the usage report's query text and the address it is sent to. The text from
 * usageReportText is passed whole to usageReportAddress, which puts it in Base64 as the single
 * info value.
 */
#include "shell/UsageReport.h"

#include <QByteArray>

namespace ornell {

std::string usageReportText(const std::string& uniqueId, std::int64_t tickCount,
                            std::uint16_t langId, int versionCode) {
    const std::string lang = std::to_string(langId);
    // The uptime is whole seconds, cut down: 125999 ms gives uptime=125.
    return "uid=" + uniqueId + "&uptime=" + std::to_string(tickCount / 1000) + "&nation=" + lang +
           "&lang=" + lang + "&sys=" + std::to_string(versionCode) +
           "&version=" + kReportVersionTag;
}

QString usageReportAddress(const QString& server, const std::string& reportText) {
    QString base = server;
    while (base.endsWith(u'/')) base.chop(1);
    return base + QStringLiteral("/phpnew/stat/index.php?info=") +
           QString::fromLatin1(QByteArray::fromStdString(reportText).toBase64());
}

} // namespace ornell
