/*
 * Fetches one decoration pack from an http, https or file address into memory and saves it over
 * the pack file only when it proves to be a whole zip archive. start() issues the request and
 * connects the reply's readyRead to readChunks(), which appends capped chunks, and its finished
 * signal to complete(). complete() drains what is left, asks refusal() whether the data is a pack,
 * writes it and passes the outcome to end(), which logs, frees the buffer and emits finished. The
 * free functions choose where packs come from and format byte totals for display.
 */
#include "shell/PackDownload.h"

#include "common/Files.h"
#include "common/Folders.h"
#include "common/Log.h"
#include "raster/ZipArchive.h"
#include "shell/DecorationPack.h"
#include "shell/HttpGet.h"

#include <QFileInfo>
#include <QLocale>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>
#include <cstdlib>
#include <span>
#include <system_error>

namespace ornell {
namespace {

QString withSlash(QString text) {
    if (!text.endsWith(QLatin1Char('/'))) text += QLatin1Char('/');
    return text;
}

// Uses the build-tree folder only when the folder beside the executable is missing and the built
// one exists. An unknown executable folder gives an empty URL, which callers treat as no server.
QUrl installedPacks() {
    const std::string folder = ExecutableFolder();
    if (folder.empty()) return {};
    const QString installed =
        QString::fromStdString(folder) + QStringLiteral(ORNELL_DECORATIONS_FROM_BIN);
    const QString built = QStringLiteral(ORNELL_DECORATIONS_BUILT);
    return QUrl::fromLocalFile(
        withSlash(!QFileInfo::exists(installed) && QFileInfo::exists(built) ? built : installed));
}

bool isHttp(const QUrl& address) {
    return address.scheme() == QLatin1String("http") || address.scheme() == QLatin1String("https");
}

} // namespace

// Below 1024 the count is whole bytes; up to 1,048,575 it is KB, from 1,073,741,824 it is GB, and
// MB otherwise. For example 1536 gives "1.5 KB", and 1,048,575 gives "1,024.0 KB" because rounding
// happens after the unit is chosen.
QString downloadAmountText(qint64 bytes) {
    if (bytes < 0) return {};
    const QLocale english(QLocale::English);
    if (bytes < 1024) return english.toString(bytes) + QStringLiteral(" Bytes");
    const auto scaled = [&](double unit, const char* name) {
        return english.toString(static_cast<double>(bytes) / unit, 'f', 1) + QLatin1Char(' ') +
               QLatin1String(name);
    };
    if (bytes <= 1'048'575) return scaled(1024.0, "KB");
    if (bytes >= 1'073'741'824) return scaled(1'073'741'824.0, "GB");
    return scaled(1'048'576.0, "MB");
}

QUrl decorationServer() {
    const char* setting = std::getenv("ORNELL_DECORATION_SERVER");
    if (!setting) return installedPacks();
    if (!*setting) return {};
    return QUrl(withSlash(QString::fromUtf8(setting)));
}

// Percent-encoding keeps a space or slash inside one file name, so "Love Frames" becomes
// "Love%20Frames.zip" under the server folder.
QUrl decorationPackAddress(const QString& category) {
    const QUrl server = decorationServer();
    if (server.isEmpty()) return {};
    return server.resolved(
        QUrl(QString::fromLatin1(QUrl::toPercentEncoding(category)) + QStringLiteral(".zip")));
}

PackDownload::PackDownload(QUrl address, QString packPath, QObject* parent)
    : QObject(parent)
    , m_address(std::move(address))
    , m_packPath(std::move(packPath)) {}

// Disconnecting first keeps the finished signal that abort() raises from reaching complete() and
// end() on an object being destroyed.
PackDownload::~PackDownload() {
    if (m_reply) {
        m_reply->disconnect(this);
        m_reply->abort();
    }
}

// A second call while a reply is outstanding does nothing. Otherwise state left by an earlier run
// is reset.
void PackDownload::start() {
    if (m_reply) return;
    m_data.clear();
    m_error.clear();
    m_cancelled = false;
    if (!m_address.isValid() || !(isHttp(m_address) || m_address.isLocalFile())) {
        // Let the caller finish setting up before the answer arrives.
        QTimer::singleShot(0, this, [this] {
            end(QStringLiteral("OpenURL Error: no decoration server is set up (%1).")
                    .arg(m_address.toString()));
        });
        return;
    }
    m_reply = m_manager.get(freshRequest(m_address, QString::fromLatin1(kUserAgent)));
    // Bounds how much the reply holds between readChunks() calls.
    m_reply->setReadBufferSize(kChunkBytes);
    connect(m_reply, &QNetworkReply::readyRead, this, &PackDownload::readChunks);
    connect(m_reply, &QNetworkReply::finished, this, &PackDownload::complete);
}

void PackDownload::cancel() {
    if (!m_reply) return;
    // The flag is set before abort() because abort() emits finished at once, and complete() must
    // already see the cancel to suppress the error.
    m_cancelled = true;
    m_reply->abort();
}

void PackDownload::readChunks() {
    while (m_reply && m_reply->bytesAvailable() > 0) {
        const QByteArray chunk = m_reply->read(kChunkBytes);
        if (chunk.isEmpty()) break;
        // The check comes before appending, so m_data never grows past kMaxPackBytes. The stored
        // error then wins over refusal() in complete().
        if (m_data.size() + chunk.size() > kMaxPackBytes) {
            m_error = QStringLiteral("The download is larger than any decoration pack; it was "
                                     "stopped.");
            m_reply->abort();
            return;
        }
        m_data += chunk;
        emit progress(m_data.size());
    }
}

QString PackDownload::refusal() const {
    // Checks run from the clearest cause down. A status of 0 means no HTTP status arrived, for
    // example from a connection failure, and falls through to the network error check.
    if (isHttp(m_address)) {
        const int status = m_reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        if (status != 200 && status != 0) {
            const QString reason =
                m_reply->attribute(QNetworkRequest::HttpReasonPhraseAttribute).toString();
            return QStringLiteral("The server answered %1 %2; no pack was saved.")
                .arg(status)
                .arg(reason)
                .trimmed();
        }
    }
    if (m_reply->error() != QNetworkReply::NoError)
        return QStringLiteral("OpenURL Error:%1 %2")
            .arg(static_cast<int>(m_reply->error()))
            .arg(m_reply->errorString());
    const QVariant length = m_reply->header(QNetworkRequest::ContentLengthHeader);
    // Applies only when the server sent Content-Length. For example, 5,000 announced bytes with
    // 3,000 received is reported as a broken transfer.
    if (length.isValid() && length.toLongLong() != m_data.size())
        return QStringLiteral("The download broke off after %1 of %2 bytes.")
            .arg(m_data.size())
            .arg(length.toLongLong());
    const auto bytes = std::span(reinterpret_cast<const std::uint8_t*>(m_data.constData()),
                                 static_cast<std::size_t>(m_data.size()));
    // A short body, or one in which ListZipMembers finds no entries, is refused.
    if (m_data.size() < kPresentPackBytes || ListZipMembers(bytes).empty())
        return QStringLiteral("The download (%1) is not a decoration pack: no zip archive, or "
                              "too small to be a whole one.")
            .arg(downloadAmountText(m_data.size()));
    return {};
}

void PackDownload::complete() {
    if (!m_reply) return;
    readChunks();
    // abort() inside readChunks() emits finished synchronously, so a nested complete() may already
    // have ended the download and cleared m_reply.
    if (!m_reply) return;
    QString error = m_error;
    if (!m_cancelled && error.isEmpty()) error = refusal();
    if (!m_cancelled && error.isEmpty()) {
        const auto bytes = std::span(reinterpret_cast<const std::uint8_t*>(m_data.constData()),
                                     static_cast<std::size_t>(m_data.size()));
        try {
            // The write failure comes back as a std::system_error and becomes the error text, so
            // finished(false) follows.
            WriteFileAtomically(m_packPath.toStdString(), bytes);
        } catch (const std::system_error& e) {
            error = QStringLiteral("The pack cannot be saved: %1")
                        .arg(QString::fromLocal8Bit(e.what()));
        }
    }
    // deleteLater rather than delete, because this runs inside the reply's own finished signal.
    m_reply->deleteLater();
    m_reply = nullptr;
    // A cancel always ends with an empty error text, even if an error was recorded before it.
    if (m_cancelled) error.clear();
    end(error);
}

// Also reached from start()'s timer path without a reply. Clearing m_data frees the buffer, so
// received() reads 0 afterwards.
void PackDownload::end(const QString& error) {
    m_error = error;
    if (!error.isEmpty()) LogLine(error.toStdString());
    m_data.clear();
    emit finished(error.isEmpty() && !m_cancelled);
}

} // namespace ornell
