// Fetching a decoration pack over HTTP from a server on the loopback address, and from a
// file: address.
#include "shell/PackDownload.h"

#include "PackServer.h"
#include "ScopedEnvironment.h"
#include "TempDir.h"
#include "ZipFixture.h"
#include "shell/DecorationPack.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSignalSpy>
#include <gtest/gtest.h>

namespace ornell {
namespace {

using test::PackServer;
using test::ScopedEnvironment;
using test::TempDir;

// Returns the bytes of the pack the build made for `category`. Tests serve these as response
// bodies and compare downloaded files against them.
QByteArray builtPack(const char* category) {
    QFile file(decorationPackPath(QStringLiteral(ORNELL_DECORATION_PACKS), category));
    file.open(QIODevice::ReadOnly);
    return file.readAll();
}

// Hidden files are listed too, so any partial or temporary file a download left next to its target
// shows up here.
QStringList filesIn(const TempDir& folder) {
    return QDir(QString::fromStdString(folder.Path()))
        .entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot);
}

// Runs a download to its end; true when it succeeded.
bool fetch(PackDownload& download) {
    // The spy is attached before start(), so a finished signal emitted during start() itself is
    // still recorded.
    QSignalSpy finished(&download, &PackDownload::finished);
    download.start();
    EXPECT_TRUE(finished.wait(20'000));
    // The first argument of the first finished emission is the success flag. After a timeout with
    // no emission the result is false.
    return !finished.isEmpty() && finished.front().front().toBool();
}

TEST(DownloadAmount, ShowsTheTotalInItsUnit) {
    // Below 1,024 the count stays in bytes with thousands separators. Above that it is divided and
    // shown with one decimal, so 1,048,575 bytes is 1,023.999 KB, shown as 1,024.0 KB and not 1.0
    // MB. The big case is built in qint64 because 1.5 × 2^40 overflows 32 bits, and it gives
    // 1,536.0 GB, so GB is the largest unit. A negative total gives empty text.
    const std::pair<qint64, const char*> cases[] = {
        {0, "0 Bytes"},
        {1'023, "1,023 Bytes"},
        {1'024, "1.0 KB"},
        {1'536, "1.5 KB"},
        {1'048'575, "1,024.0 KB"},
        {1'048'576, "1.0 MB"},
        {1'073'741'823, "1,024.0 MB"},
        {1'073'741'824, "1.0 GB"},
        {qint64{1'610'612'736} * 1024, "1,536.0 GB"},
        {-1, ""},
    };
    for (const auto& [bytes, text] : cases)
        EXPECT_EQ(downloadAmountText(bytes).toStdString(), text) << bytes;
}

// On success the target holds exactly the served bytes and no other file remains. Progress ends at
// the full size, and the request carries the program's User-Agent and a no-cache header.
TEST(PackDownload, FetchesAPackThatThenLists) {
    PackServer server;
    const QByteArray pack = builtPack("Blush");
    server.serve("/packs/Blush.zip", pack);
    const TempDir folder;
    const QString path = QString::fromStdString(folder / "Blush.zip");
    // address() ends in '/', so appending "packs/Blush.zip" yields the "/packs/Blush.zip" path
    // registered above.
    PackDownload download(QUrl(server.address() + "packs/Blush.zip"), path);
    QSignalSpy progress(&download, &PackDownload::progress);

    ASSERT_TRUE(fetch(download)) << download.errorText().toStdString();
    EXPECT_TRUE(download.errorText().isEmpty());
    EXPECT_FALSE(progress.isEmpty());
    // The last progress emission carries the byte count received so far as its first argument,
    // which must equal the whole pack.
    EXPECT_EQ(progress.back().front().toLongLong(), pack.size());
    QFile saved(path);
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    EXPECT_EQ(saved.readAll(), pack);
    EXPECT_EQ(filesIn(folder), QStringList{"Blush.zip"});
    EXPECT_EQ(readDecorationPack(path).pictures.size(), 6u);

    ASSERT_EQ(server.requests().size(), 1u);
    // Splitting on '\n' alone leaves the '\r' of each CRLF at the end of every header line, which
    // is why the expected strings include it.
    const QList<QByteArray> head = server.requests().front().split('\n');
    EXPECT_TRUE(head.contains("User-Agent: QuorvelOrnellPhoto\r"));
    EXPECT_TRUE(head.contains("Cache-Control: no-cache\r"));
}

TEST(PackDownload, FailuresLeaveNoFile) {
    PackServer server;
    const QByteArray pack = builtPack("Glasses");
    // CloseMidBody announces the full Content-Length but sends only half the body before closing,
    // so the client sees a truncated transfer.
    server.serve("/Cut.zip", pack, PackServer::Ending::CloseMidBody);
    server.serve("/Junk.zip", test::filler(40'000));
    // A whole zip archive, but of 20,000 bytes: less than any complete pack.
    const QByteArray shortPack =
        test::makeZip({{"Short/", {}}, {"Short/a.txt", test::filler(19'800)}});
    // Guards the fixture: the zip overhead is added to the 19,800-byte entry, and the archive must
    // stay near 20,000 bytes for this case to test the size rejection.
    ASSERT_GT(shortPack.size(), 19'000);
    ASSERT_LT(shortPack.size(), 21'000);
    server.serve("/Short.zip", shortPack);
    struct Case {
        QString address;
        const char* error;
    };
    // Missing.zip is never served, so it gets a 404. refusingAddress is a loopback port with no
    // listener, so the connection is refused. Cut.zip breaks off mid-body. Junk.zip is not a zip
    // at all. Short.zip is a valid zip that is too small. ftp is a scheme with no decoration
    // server.
    const Case cases[] = {
        {server.address() + "Missing.zip", "answered 404 Not Found"},
        {test::refusingAddress() + "Glasses.zip", "OpenURL Error:"},
        {server.address() + "Cut.zip", "OpenURL Error:"},
        {server.address() + "Junk.zip", "not a decoration pack"},
        {server.address() + "Short.zip", "not a decoration pack"},
        {"ftp://127.0.0.1/Glasses.zip", "no decoration server"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.address.toStdString());
        // Each case gets a new folder, so a file left by one case cannot mask or cause a failure
        // in another.
        const TempDir folder;
        PackDownload download(QUrl(c.address), QString::fromStdString(folder / "Glasses.zip"));
        EXPECT_FALSE(fetch(download));
        EXPECT_FALSE(download.errorText().isEmpty());
        EXPECT_TRUE(download.errorText().contains(c.error)) << download.errorText().toStdString();
        EXPECT_TRUE(filesIn(folder).isEmpty()) << filesIn(folder).join(' ').toStdString();
    }
}

// Hat.zip is not served, so the download gets a 404. The existing file at the target path must
// stay byte-for-byte as it was, with nothing added beside it.
TEST(PackDownload, FailureKeepsThePackThatWasThere) {
    PackServer server;
    const TempDir folder;
    const QString path = QString::fromStdString(folder / "Hat.zip");
    const QByteArray old = builtPack("Hat");
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(old);
    }
    PackDownload download(QUrl(server.address() + "Hat.zip"), path);
    EXPECT_FALSE(fetch(download));
    QFile kept(path);
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_EQ(kept.readAll(), old);
    EXPECT_EQ(filesIn(folder), QStringList{"Hat.zip"});
}

TEST(PackDownload, CancelStopsAtOnceAndLeavesNoFile) {
    PackServer server;
    // Hold writes half the body and keeps the connection open, so the download is still running
    // when the first progress signal arrives.
    server.serve("/Wig.zip", builtPack("Wig"), PackServer::Ending::Hold);
    const TempDir folder;
    PackDownload download(QUrl(server.address() + "Wig.zip"),
                          QString::fromStdString(folder / "Wig.zip"));
    QSignalSpy progress(&download, &PackDownload::progress);
    QSignalSpy finished(&download, &PackDownload::finished);
    download.start();
    ASSERT_TRUE(progress.wait(20'000));
    EXPECT_TRUE(download.running());
    // finished is counted right after cancel() with no event loop run in between, so cancel() must
    // emit it synchronously.
    download.cancel();
    ASSERT_EQ(finished.size(), 1);
    EXPECT_FALSE(finished.front().front().toBool());
    // A cancel reports failure but leaves the error text empty, which tells it apart from a
    // network or content error.
    EXPECT_TRUE(download.errorText().isEmpty());
    EXPECT_FALSE(download.running());
    EXPECT_TRUE(filesIn(folder).isEmpty());
}

TEST(PackDownload, FileAddressesWork) {
    const TempDir folder;
    const QString path = QString::fromStdString(folder / "Heart.zip");
    // A file: URL pointing at the built pack is fetched like an HTTP address and must yield a
    // readable pack.
    PackDownload download(
        QUrl::fromLocalFile(decorationPackPath(QStringLiteral(ORNELL_DECORATION_PACKS), "Heart")),
        path);
    ASSERT_TRUE(fetch(download)) << download.errorText().toStdString();
    EXPECT_EQ(readDecorationPack(path).pictures.size(), 6u);

    // A file: URL to a missing file fails and must not create None2.zip, so the folder still holds
    // only Heart.zip.
    PackDownload missing(QUrl::fromLocalFile(QString::fromStdString(folder / "None.zip")),
                         QString::fromStdString(folder / "None2.zip"));
    EXPECT_FALSE(fetch(missing));
    EXPECT_EQ(filesIn(folder), QStringList{"Heart.zip"});
}

TEST(PackDownload, ServerComesFromTheSetting) {
    {
        const QByteArray server = "http://127.0.0.1:8000/packs";
        // The server value is a base to which "/<name>.zip" is appended. A pointer to an empty
        // array sets the variable to empty, while nullptr removes it, and the two cases below
        // expect different results.
        const ScopedEnvironment setting("ORNELL_DECORATION_SERVER", &server);
        EXPECT_EQ(decorationPackAddress("Bow").toString(), "http://127.0.0.1:8000/packs/Bow.zip");
    }
    {
        const QByteArray none;
        const ScopedEnvironment setting("ORNELL_DECORATION_SERVER", &none);
        // Set but empty means no server, so the address is an empty QUrl.
        EXPECT_TRUE(decorationPackAddress("Bow").isEmpty());
    }
    {
        const ScopedEnvironment setting("ORNELL_DECORATION_SERVER", nullptr);
        // The packs installed with the program, or, run from the build folder, those built
        // there: the tab works out of the box either way.
        const QUrl installed = decorationPackAddress("Bow");
        EXPECT_TRUE(installed.isLocalFile());
        EXPECT_TRUE(QFileInfo::exists(installed.toLocalFile()))
            << installed.toString().toStdString();
    }
}

} // namespace
} // namespace ornell
