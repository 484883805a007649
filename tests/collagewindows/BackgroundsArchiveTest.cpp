/*
 * Tests how PrepareBackgrounds fills the data folder's Backgrounds folder. It uses a
 * Backgrounds.zip already in the data folder, else copies an installed archive in, else asks the
 * user through DownloadDialog to fetch one from the server named in ORNELL_DECORATION_SERVER, here
 * a local folder. Each crafted archive marks its picture bytes, so a test can tell which archive
 * was unpacked. DownloadAnswer answers the dialog and counts how often it came up. A last test
 * unpacks and checks the archive the build installs.
 */
#include "CraftedZip.h"
#include "ScopedEnvironment.h"
#include "TempDir.h"

#include "collagewindows/BackgroundsArchive.h"
#include "collagewindows/BuiltinContent.h"
#include "dialogs/DownloadDialog.h"
#include "raster/ImageIO.h"
#include "raster/ZipArchive.h"

#include <QApplication>
#include <QTimer>
#include <QUrl>
#include <filesystem>
#include <gtest/gtest.h>

namespace ornell {
namespace {

namespace fs = std::filesystem;

// An archive of `pictures` members of `bytes` bytes each in the folder "Backgrounds", each
// member's bytes telling it from those of other archives by `mark`.
Bytes BackgroundsZip(int pictures, std::size_t bytes, char mark) {
    // The first member is the folder entry; Picture i is filled with mark + i, so Picture2 of the
    // 'D' archive begins with 'D' + 2.
    std::vector<std::pair<std::string, std::string>> members{{"Backgrounds/", ""}};
    for (int i = 1; i <= pictures; ++i)
        members.push_back({"Backgrounds/Picture" + std::to_string(i) + ".jpg",
                           std::string(bytes, static_cast<char>(mark + i))});
    return test::CraftedZip(members);
}

void WriteBytes(const std::string& path, const Bytes& bytes) {
    // Parent folders are made first so a path into a new folder can be written.
    fs::create_directories(fs::path(path).parent_path());
    WriteFileAtomically(path, bytes);
}

std::vector<std::string> FilesIn(const std::string& folder) {
    std::vector<std::string> names;
    if (!fs::exists(folder)) return names;
    for (const auto& entry : fs::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    // Sorted because directory order is unspecified and results are compared with ordered lists.
    std::sort(names.begin(), names.end());
    return names;
}

// Answers the download window whenever it comes up: with "Download" or with Cancel.
class DownloadAnswer {
public:
    explicit DownloadAnswer(bool download) {
        // The timer fires only while an event loop runs, such as a modal dialog's; remembering the
        // last dialog keeps one dialog from being answered or counted twice across ticks.
        QObject::connect(&m_timer, &QTimer::timeout, [this, download] {
            auto* dialog = qobject_cast<DownloadDialog*>(QApplication::activeModalWidget());
            if (!dialog || dialog == m_answered) return;
            m_answered = dialog;
            ++m_shown;
            if (download)
                dialog->download();
            else
                dialog->reject();
        });
        m_timer.start(20);
    }
    int shown() const { return m_shown; }

private:
    QTimer m_timer;
    // Only compared with the active modal widget, never used to reach a dialog.
    DownloadDialog* m_answered = nullptr;
    int m_shown = 0;
};

class BackgroundsArchiveTest : public testing::Test {
protected:
    BackgroundsArchiveTest() {
        fs::create_directories(server);
        WriteBytes(server + "Backgrounds.zip", BackgroundsZip(4, 10'000, 'S'));
    }

    bool prepare(bool answer, const std::string& installed = {}) {
        // The answerer lives only for this call, so each prepare starts its count at zero.
        DownloadAnswer download(answer);
        const bool prepared = PrepareBackgrounds(data, nullptr, installed);
        dialogs = download.shown();
        return prepared;
    }
    std::vector<std::string> unpacked() { return FilesIn(data + "Backgrounds"); }

    // Members are built in the order declared: temp before the paths inside it, and address before
    // serverSetting, which points the server setting at the local server folder's file URL.
    test::TempDir temp;
    const std::string data = temp / "data/";
    const std::string server = temp / "server/";
    const QByteArray address = QUrl::fromLocalFile(QString::fromStdString(server)).toEncoded();
    const test::ScopedEnvironment serverSetting{"ORNELL_DECORATION_SERVER", &address};
    const std::vector<std::string> four{"Picture1.jpg", "Picture2.jpg", "Picture3.jpg",
                                        "Picture4.jpg"};
    int dialogs = 0;
};

TEST_F(BackgroundsArchiveTest, TheDataFoldersArchiveIsUnpackedWithoutAsking) {
    // The 'D' mark in Picture2 shows the data folder's archive was used, not the server's.
    WriteBytes(data + "Backgrounds.zip", BackgroundsZip(4, 9'000, 'D'));
    EXPECT_TRUE(prepare(false));
    EXPECT_EQ(dialogs, 0);
    EXPECT_EQ(unpacked(), four);
    EXPECT_EQ(ReadFileBytes(data + "Backgrounds/Picture2.jpg", 1 << 20)->front(), 'D' + 2);
}

TEST_F(BackgroundsArchiveTest, TheInstalledArchiveIsCopiedAndUnpackedWithoutAsking) {
    const std::string installed = temp / "installed/Backgrounds.zip";
    const Bytes archive = BackgroundsZip(4, 9'000, 'I');
    WriteBytes(installed, archive);
    EXPECT_TRUE(prepare(false, installed));
    EXPECT_EQ(dialogs, 0);
    EXPECT_EQ(unpacked(), four);
    // The installed archive is copied byte for byte into the data folder.
    EXPECT_EQ(ReadFileBytes(data + "Backgrounds.zip", 1 << 20), archive);
}

// An interrupted transfer leaves a short file that must not stop the real archive.
TEST_F(BackgroundsArchiveTest, AnArchiveSmallerThan32KBCountsAsMissing) {
    const Bytes small = BackgroundsZip(4, 2'000, 'x');
    ASSERT_LT(small.size(), static_cast<std::size_t>(kBackgroundsArchiveBytes));
    WriteBytes(data + "Backgrounds.zip", small);
    const std::string installed = temp / "installed/Backgrounds.zip";
    WriteBytes(installed, BackgroundsZip(4, 9'000, 'I'));

    EXPECT_TRUE(prepare(false, installed));
    EXPECT_EQ(dialogs, 0);
    // The 'I' mark shows the installed archive was unpacked, and the short file was replaced by
    // it.
    EXPECT_EQ(ReadFileBytes(data + "Backgrounds/Picture1.jpg", 1 << 20)->front(), 'I' + 1);
    EXPECT_GE(fs::file_size(data + "Backgrounds.zip"), 32'768u);

    // A short installed archive is no better: the user is asked.
    fs::remove_all(data);
    WriteBytes(installed, small);
    EXPECT_FALSE(prepare(false, installed));
    EXPECT_EQ(dialogs, 1);
}

TEST_F(BackgroundsArchiveTest, WithoutAnArchiveTheUserIsAskedAndDecliningFails) {
    // The installed path does not exist, so no archive is found anywhere and the dialog is the
    // only way left.
    EXPECT_FALSE(prepare(false, temp / "nowhere/Backgrounds.zip"));
    EXPECT_EQ(dialogs, 1);
    EXPECT_TRUE(unpacked().empty());
    EXPECT_FALSE(fs::exists(data + "Backgrounds.zip"));
}

TEST_F(BackgroundsArchiveTest, AnAgreedDownloadIsKeptAndUnpacked) {
    EXPECT_TRUE(prepare(true));
    EXPECT_EQ(dialogs, 1);
    EXPECT_EQ(unpacked(), four);
    EXPECT_EQ(ReadFileBytes(data + "Backgrounds.zip", 1 << 20),
              ReadFileBytes(server + "Backgrounds.zip", 1 << 20));
}

TEST_F(BackgroundsArchiveTest, APresentFolderNeedsNoArchive) {
    // Four files of the user's own in the folder are enough; no dialog comes up and no archive is
    // written.
    fs::create_directories(data + "Backgrounds");
    for (int i = 0; i < 4; ++i)
        test::WriteText(data + "Backgrounds/own" + std::to_string(i) + ".jpg", "mine");
    EXPECT_TRUE(prepare(false));
    EXPECT_EQ(dialogs, 0);
    EXPECT_FALSE(fs::exists(data + "Backgrounds.zip"));
}

// The archive the build makes is found from the test program and holds a dozen large
// pictures.
TEST(BuiltBackgrounds, TheProgramsArchiveHoldsADozenLargePictures) {
    const std::string archive = InstalledBackgroundsArchive();
    ASSERT_FALSE(archive.empty());
    ASSERT_GE(fs::file_size(archive), static_cast<std::uintmax_t>(kBackgroundsArchiveBytes));
    const Bytes bytes = *ReadFileBytes(archive, 64 << 20);
    test::TempDir temp;
    ASSERT_TRUE(UnpackContent(temp.Path(), "Backgrounds", bytes, 1024));
    const std::vector<std::string> names = FilesIn(temp / "Backgrounds");
    // Each picture must be a full 1280 x 1024 image of over 32 KB.
    EXPECT_EQ(names.size(), 12u);
    for (const std::string& name : names) {
        const std::string path = temp / "Backgrounds/" + name;
        EXPECT_GT(fs::file_size(path), 32'768u) << name;
        const auto picture = LoadPicture(path);
        ASSERT_TRUE(picture) << name;
        EXPECT_EQ(picture->Width(), 1280) << name;
        EXPECT_EQ(picture->Height(), 1024) << name;
    }
}

} // namespace
} // namespace ornell
