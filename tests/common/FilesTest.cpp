/*
 * Checks the file helpers against real files in a temporary folder: looking up a size, searching a
 * folder tree by pattern, reading with a size limit and replacing a file in one step. Results are
 * compared by path, so each test builds its expected paths from the same TempDir it wrote into.
 */
#include "common/Files.h"

#include "TempDir.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

namespace ornell {
namespace {

using test::TempDir;
using test::WriteText;

TEST(FileSize, RegularFileFolderAndMissingPath) {
    TempDir dir;
    WriteText(dir / "five", "12345");
    // -1 covers anything that is not a regular file, here a folder and a missing path.
    EXPECT_EQ(FileSize(dir / "five"), 5);
    EXPECT_EQ(FileSize(dir.Path()), -1);
    EXPECT_EQ(FileSize(dir / "missing"), -1);
}

TEST(FindFiles, OwnFilesComeBeforeSubfolders) {
    TempDir dir;
    std::filesystem::create_directories(dir / "a");
    WriteText(dir / "a/inner.qvllang", "");
    WriteText(dir / "z.QVLLANG", ""); // letter case does not matter
    WriteText(dir / "other.txt", "");
    std::vector<std::string> found;
    EXPECT_TRUE(FindFiles(dir.Path(), "*.qvllang", found));
    // The pattern matches whatever the letter case and other.txt is left out; z.QVLLANG comes
    // first although it sorts after a, because a folder's own files come before what its
    // subfolders hold.
    EXPECT_EQ(found, (std::vector<std::string>{dir / "z.QVLLANG", dir / "a/inner.qvllang"}));
}

TEST(FindFiles, SkipsDotFoldersAndEndsInLinkLoops) {
    TempDir dir;
    std::filesystem::create_directories(dir / ".hidden");
    std::filesystem::create_directories(dir / "sub");
    WriteText(dir / ".hidden/x.png", "");
    WriteText(dir / "sub/y.png", "");
    // sub/loop points back at the top folder; the search must list y.png once and return instead
    // of following the link forever, and x.png in .hidden is never reached.
    ASSERT_EQ(symlink(dir.Path().c_str(), (dir / "sub/loop").c_str()), 0);
    std::vector<std::string> found;
    EXPECT_TRUE(FindFiles(dir.Path(), "*.png", found));
    EXPECT_EQ(found, std::vector<std::string>{dir / "sub/y.png"});
}

TEST(FindFiles, NothingFoundIsFalse) {
    TempDir dir;
    std::vector<std::string> found;
    EXPECT_FALSE(FindFiles(dir.Path(), "*.png", found));
    EXPECT_FALSE(FindFiles(dir / "missing", "*", found));
    // found stays empty after both failed searches.
    EXPECT_TRUE(found.empty());
}

TEST(ReadFileBytes, RefusesFilesAboveTheLimit) {
    TempDir dir;
    WriteText(dir / "f", "abcdef");
    // The limit is inclusive: the 6-byte file is read with a limit of 6 and refused with a limit
    // of 5.
    EXPECT_EQ(ReadFileBytes(dir / "f", 6), (Bytes{'a', 'b', 'c', 'd', 'e', 'f'}));
    EXPECT_FALSE(ReadFileBytes(dir / "f", 5));
    EXPECT_FALSE(ReadFileBytes(dir / "missing", 100));
    EXPECT_FALSE(ReadFileBytes(dir.Path(), 100));
}

TEST(WriteFileAtomically, ReplacesTheFileAndLeavesNoScratch) {
    TempDir dir;
    WriteText(dir / "out.bin", "old contents");
    const Bytes data{1, 2, 3};
    WriteFileAtomically(dir / "out.bin", data);
    EXPECT_EQ(ReadFileBytes(dir / "out.bin", 100), data);
    // Only out.bin may remain, so any scratch file the write used must be gone.
    int entries = 0;
    for ([[maybe_unused]] const auto& e : std::filesystem::directory_iterator(dir.Path()))
        ++entries;
    EXPECT_EQ(entries, 1);
    struct stat st {};
    ASSERT_EQ(stat((dir / "out.bin").c_str(), &st), 0);
    // 0044 picks out the group-read and other-read bits of the mode.
    EXPECT_NE(st.st_mode & 0044, 0u) << "a saved picture is readable like any new file";
}

TEST(WriteFileAtomically, FailureThrowsAndNamesThePath) {
    TempDir dir;
    try {
        // The folder does not exist, so the write must fail by throwing std::system_error.
        WriteFileAtomically(dir / "no/such/folder/out.bin", Bytes{1});
        FAIL() << "no exception";
    } catch (const std::system_error& e) {
        EXPECT_NE(std::string(e.what()).find("no/such/folder/out.bin"), std::string::npos);
    }
}

} // namespace
} // namespace ornell
