// The "Pictures" tab: the category box, the list and its packs, fetching a missing pack
// through the download dialog, and what a double-click hands over.
#include "editor/DecorationPanel.h"

#include "PackServer.h"
#include "ScopedEnvironment.h"
#include "TempDir.h"
#include "dialogs/DownloadDialog.h"
#include "scene/BuiltinOutlines.h"
#include "shell/DecorationPack.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFile>
#include <QLabel>
#include <QListView>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

namespace ornell {
namespace {

using test::PackServer;
using test::ScopedEnvironment;
using test::TempDir;

// Path of the pack built alongside the tests in the ORNELL_DECORATION_PACKS folder, used as the
// reference contents.
QString builtPack(const QString& category) {
    return decorationPackPath(QStringLiteral(ORNELL_DECORATION_PACKS), category);
}

QByteArray readAll(const QString& path) {
    QFile file(path);
    file.open(QIODevice::ReadOnly);
    return file.readAll();
}

// ASSERT_TRUE inside a void helper ends only this helper on failure; the calling test goes on.
void writeAll(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// A per-user data folder of the test's own, with the packs it is given.
class DecorationPanelTest : public testing::Test {
protected:
    // The pack in the per-user data folder, which is the test's.
    static QString packPath(const QString& category) { return decorationPackPath(category); }
    void installPack(const QString& category) {
        // QFile::copy does not overwrite, so a pack is installed only where none exists yet.
        QFile::copy(builtPack(category), packPath(category));
    }
    static int entryOf(const QString& category) {
        // Entry 0 of the box is the symbols, so each category sits one entry after its index in
        // decorationCategories(). For example, the first category is entry 1.
        return static_cast<int>(decorationCategories().indexOf(category)) + 1;
    }

    TempDir m_data;
    // Members initialise in declaration order: the temporary folder exists first, its path is
    // taken next, and only then is XDG_DATA_HOME pointed at it, so per-user pack paths fall
    // inside.
    const QByteArray m_folder = QByteArray::fromStdString(m_data.Path());
    const ScopedEnvironment m_dataHome{"XDG_DATA_HOME", &m_folder};
};

// A fetch that must not happen.
bool noFetch(const QUrl&, const QString&) {
    // Any call fails the test but lets it continue; false tells the panel the fetch did not
    // happen.
    ADD_FAILURE() << "a pack was fetched";
    return false;
}

TEST_F(DecorationPanelTest, OpensWithTheSymbols) {
    DecorationPanel panel(nullptr, noFetch);
    QComboBox* box = panel.categoryBox();
    // Symbols come first and 22 categories follow.
    ASSERT_EQ(box->count(), 23);
    EXPECT_EQ(box->itemText(0), "Add Symnol");
    EXPECT_EQ(box->itemText(1), "Blush");
    EXPECT_EQ(box->itemText(22), "Fingernail");
    EXPECT_EQ(box->currentIndex(), 0);
    // Symbols show at side 48; pictures show at 96.
    EXPECT_EQ(panel.itemSide(), 48);
    const std::vector<QString> symbols = symbolOutlines();
    ASSERT_FALSE(symbols.empty());
    EXPECT_EQ(panel.itemCount(), static_cast<int>(symbols.size()));

    QSignalSpy chosen(&panel, &DecorationPanel::symbolChosen);
    // choose(row) emits symbolChosen with that row's outline and also moves the list's current
    // row.
    panel.choose(2);
    ASSERT_EQ(chosen.size(), 1);
    EXPECT_EQ(chosen.front().front().toString(), symbols[2]);
    EXPECT_EQ(panel.list()->currentIndex().row(), 2);
}

TEST_F(DecorationPanelTest, FirstFiveCategoriesAreMirrored) {
    // Only the packs this test opens are installed, so noFetch proves nothing else is fetched.
    installPack("Blush");
    installPack("Glasses");
    const std::vector<QImage> blush = readDecorationPack(builtPack("Blush")).pictures;
    DecorationPanel panel(nullptr, noFetch);
    QSignalSpy chosen(&panel, &DecorationPanel::pictureChosen);

    panel.categoryBox()->setCurrentIndex(1);
    EXPECT_EQ(panel.itemSide(), 96);
    // In a mirrored category each picture shows twice: row 0 is the first picture and row 1 its
    // left-right mirror. A pack of n pictures therefore fills 2n rows, and the last row is the
    // mirror of the last picture.
    ASSERT_EQ(panel.itemCount(), static_cast<int>(2 * blush.size()));
    for (int row : {0, 1, 2 * static_cast<int>(blush.size()) - 1}) panel.choose(row);
    ASSERT_EQ(chosen.size(), 3);
    EXPECT_EQ(chosen[0].front().value<QImage>(), blush[0]);
    EXPECT_EQ(chosen[1].front().value<QImage>(), blush[0].mirrored(true, false));
    EXPECT_NE(chosen[1].front().value<QImage>(), blush[0]);
    EXPECT_EQ(chosen[2].front().value<QImage>(), blush.back().mirrored(true, false));

    // Entry 6 is past the first five categories, so its rows match the pack one to one.
    panel.categoryBox()->setCurrentIndex(6);
    ASSERT_EQ(panel.categoryBox()->currentText(), "Glasses");
    const std::vector<QImage> glasses = readDecorationPack(builtPack("Glasses")).pictures;
    ASSERT_EQ(panel.itemCount(), static_cast<int>(glasses.size()));
    panel.choose(1);
    EXPECT_EQ(chosen.back().front().value<QImage>(), glasses[1]);

    panel.categoryBox()->setCurrentIndex(0);
    EXPECT_EQ(panel.itemSide(), 48);
}

TEST_F(DecorationPanelTest, ShortPackIsFetchedAgain) {
    // A 20,000-byte file counts as short: the panel asks the fetcher for it again, passing an
    // address ending in the category's zip name and the per-user pack path.
    writeAll(packPath("Hat"), QByteArray(20'000, 'x'));
    QUrl askedAddress;
    QString askedPath;
    DecorationPanel panel(nullptr, [&](const QUrl& address, const QString& path) {
        askedAddress = address;
        askedPath = path;
        // A false return means the fetch failed; the panel then shows no items and keeps the
        // category box usable.
        return false;
    });
    panel.categoryBox()->setCurrentIndex(entryOf("Hat"));
    EXPECT_EQ(askedPath, packPath("Hat"));
    EXPECT_TRUE(askedAddress.toString().endsWith("/Hat.zip"));
    EXPECT_EQ(panel.itemCount(), 0);
    EXPECT_TRUE(panel.categoryBox()->isEnabled());
}

TEST_F(DecorationPanelTest, PackThatIsNoZipIsReported) {
    // A 40,000-byte file is not treated as short, so it is opened, fails as a zip, and is reported
    // instead of fetched.
    writeAll(packPath("Wig"), QByteArray(40'000, 'x'));
    DecorationPanel panel(nullptr, noFetch);
    panel.categoryBox()->setCurrentIndex(entryOf("Wig"));
    EXPECT_EQ(panel.itemCount(), 0);
    EXPECT_TRUE(panel.problem().contains("is not a zip archive")) << panel.problem().toStdString();
    EXPECT_FALSE(panel.findChild<QLabel*>("packProblem")->isHidden());
    // The broken file goes, so that the next choice fetches the pack again.
    EXPECT_FALSE(QFile::exists(packPath("Wig")));

    // Going back to the symbols clears the reported problem.
    panel.categoryBox()->setCurrentIndex(0);
    EXPECT_TRUE(panel.problem().isEmpty());
}

TEST_F(DecorationPanelTest, MissingPackIsDownloadedThroughTheDialog) {
    PackServer server;
    // The local server offers the built pack under the category's zip name, and
    // ORNELL_DECORATION_SERVER points the panel at it.
    server.serve("/Heart.zip", readAll(builtPack("Heart")));
    const QByteArray address = server.address().toUtf8();
    const ScopedEnvironment setting("ORNELL_DECORATION_SERVER", &address);
    DecorationPanel panel(nullptr, [](const QUrl& from, const QString& to) {
        DownloadDialog dialog(from, to);
        EXPECT_EQ(dialog.windowTitle(), "Download Photos");
        EXPECT_EQ(dialog.message(), "Before continue, need to download some photos from Quorvel "
                                    "server, would you like to download them to your disk now? ");
        QPushButton* download = dialog.findChild<QPushButton*>("downloadButton");
        EXPECT_EQ(download->text(), "Download");
        // Clicking starts the transfer and disables the button. exec() then runs until the dialog
        // closes itself, accepted once the file has arrived.
        download->click();
        EXPECT_FALSE(download->isEnabled());
        return dialog.exec() == QDialog::Accepted;
    });
    panel.categoryBox()->setCurrentIndex(entryOf("Heart"));
    // The Heart pack holds six pictures and is not mirrored.
    EXPECT_EQ(panel.itemCount(), 6);
    EXPECT_EQ(readAll(packPath("Heart")), readAll(builtPack("Heart")));
    ASSERT_EQ(server.requests().size(), 1u);
}

TEST_F(DecorationPanelTest, DialogShowsProgressAndFailure) {
    PackServer server;
    const QByteArray pack = readAll(builtPack("Bow"));
    // Hold keeps the connection open after the data, so the download never finishes and its
    // progress message can be read.
    server.serve("/Bow.zip", pack, PackServer::Ending::Hold);
    const QString path = packPath("Bow");
    {
        DownloadDialog dialog(QUrl(server.address() + "Bow.zip"), path);
        dialog.download();
        EXPECT_EQ(dialog.message(), "Start Downloading...., please wait for a moment.");
        ASSERT_TRUE(
            QTest::qWaitFor([&] { return dialog.message().startsWith("Already"); }, 20'000));
        EXPECT_TRUE(dialog.message().startsWith("Already Downloaded:"));
        EXPECT_TRUE(dialog.message().endsWith(" KB")) << dialog.message().toStdString();
        // Cancelling rejects the dialog, and the partly written file is gone once the dialog is
        // destroyed.
        dialog.findChild<QPushButton*>("cancelButton")->click();
        EXPECT_EQ(dialog.result(), QDialog::Rejected);
    }
    EXPECT_FALSE(QFile::exists(path));
    {
        DownloadDialog dialog(QUrl(server.address() + "Missing.zip"), path);
        dialog.download();
        // A missing file yields a 404 that shows in the message; the download button stays
        // disabled and no file is left behind.
        ASSERT_TRUE(QTest::qWaitFor([&] { return dialog.message().contains("404"); }, 20'000));
        EXPECT_FALSE(dialog.findChild<QPushButton*>("downloadButton")->isEnabled());
    }
    EXPECT_FALSE(QFile::exists(path));
}

} // namespace
} // namespace ornell
