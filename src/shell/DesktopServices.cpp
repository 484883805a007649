/*
 * Reaches the desktop: special folder paths, opening addresses or files with their associated
 * programs, and starting detached processes, including this program in collage mode. Failures are
 * written to the log rather than thrown.
 */
#include "shell/DesktopServices.h"

#include "common/Log.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QUrl>

namespace ornell {

QString specialFolder(int id) {
    QStandardPaths::StandardLocation location;
    switch (id) {
    case kDesktopFolder:
        location = QStandardPaths::DesktopLocation;
        break;
    case kLocalApplicationDataFolder:
        location = QStandardPaths::GenericDataLocation;
        break;
    default:
        return {};
    }
    QString path = QStandardPaths::writableLocation(location);
    while (path.size() > 1 && path.endsWith(u'/')) path.chop(1);
    return path;
}

void openDocument(const QString& addressOrPath) {
    const QString text = addressOrPath.trimmed();
    if (text.isEmpty()) return;
    // Only the scheme check ignores case; the URL is parsed from the original text.
    const QString lower = text.toLower();
    if (lower.startsWith(u"http://") || lower.startsWith(u"https://")) {
        const QUrl url(text, QUrl::StrictMode);
        // An address with a host that parses strictly is opened. One that fails goes on to the log
        // line, never to the file check.
        if (url.isValid() && !url.host().isEmpty()) {
            QDesktopServices::openUrl(url);
            return;
        }
    } else if (QFileInfo(text).isFile()) {
        // The path is made absolute, so a relative path names the file as found from the current
        // folder.
        QDesktopServices::openUrl(QUrl::fromLocalFile(QFileInfo(text).absoluteFilePath()));
        return;
    }
    LogLine("OpenDocument: not a web address or an existing file: " + text.toStdString());
}

int startProcess(const QString& program, const QStringList& arguments) {
    QProcess process;
    process.setProgram(program.trimmed());
    process.setArguments(arguments);
    qint64 pid = 0;
    // The process id is received but not used. Success means only that the start succeeded, not
    // that the program ran well.
    if (process.startDetached(&pid)) return 0;
    LogLine("CreateProcess Error:" + process.errorString().toStdString());
    return -1;
}

int startCollageMode() {
    return startProcess(QCoreApplication::applicationFilePath(), {QStringLiteral("-PhotoJoin")});
}

} // namespace ornell
