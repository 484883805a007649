#pragma once

#include <QByteArray>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QUrl>

namespace ornell {

// The total of a transfer as the download dialog shows it: "1,023 Bytes", "1.5 KB",
// "12.0 MB", "2.0 GB" (thousands separators, one decimal above bytes); empty for a negative
// total.
QString downloadAmountText(qint64 bytes);

// The folder the decoration packs are fetched from, ending in "/". ORNELL_DECORATION_SERVER
// names it (an http, https or file address); unset, it is the folder of the packs installed
// with the program, so that the gallery works without a network; set empty, there is none
// and the address is empty.
QUrl decorationServer();
// The address of `category`'s pack on the server: server + category + ".zip"; empty when
// there is no server.
QUrl decorationPackAddress(const QString& category);

// Fetches one decoration pack into `packPath`, asynchronously on the calling thread's event
// loop. The answer is kept in memory while it comes in (a pack is small, and a larger answer
// is refused) and written to a new file beside the pack that is renamed over it only when
// the transfer completed with a 200 answer (or a readable file: address) and the data opens
// as a zip archive of at least the present size. A cancel, a failure or a refused answer
// leaves whatever was at `packPath` before, and no partial file.
class PackDownload : public QObject {
    Q_OBJECT

public:
    // The user agent sent with every request.
    static constexpr const char* kUserAgent = "QuorvelOrnellPhoto";
    // The largest piece read at once.
    static constexpr qint64 kChunkBytes = 65'536;

    PackDownload(QUrl address, QString packPath, QObject* parent = nullptr);
    ~PackDownload() override;

    // Sends the request (once at a time); `finished` follows, also for an address that
    // cannot be fetched.
    void start();
    // Stops the transfer; `finished(false)` follows with an empty error text.
    void cancel();

    bool running() const { return m_reply != nullptr; }
    qint64 received() const { return m_data.size(); }
    // Why the download failed; empty after a success or a cancel.
    const QString& errorText() const { return m_error; }

signals:
    void progress(qint64 received);
    // True once the pack is in place.
    void finished(bool succeeded);

private:
    void readChunks();
    void complete();
    // The reason the finished transfer is no pack, or an empty text.
    QString refusal() const;
    void end(const QString& error);

    QUrl m_address;
    QString m_packPath;
    QNetworkAccessManager m_manager;
    QPointer<QNetworkReply> m_reply;
    QByteArray m_data;
    QString m_error;
    bool m_cancelled = false;
};

} // namespace ornell
