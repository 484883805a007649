#include "editor/PictureHistory.h"
#include "raster/ImageIO.h"

#include "TempDir.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <set>

namespace ornell {
namespace {

using test::TempDir;

TEST(PictureHistory, NamesNeverCollideAndFilesKeepTheFormatThePictureNeeds) {
    TempDir folder;
    PictureHistory history(folder.Path());
    const Bitmap32 opaque(8, 8, 0xFF204060);
    const Bitmap32 clear(8, 8, 0x10204060);
    for (int i = 0; i < 40; ++i) history.push(i % 2 ? clear : opaque);
    const std::set<std::string> names(history.files().begin(), history.files().end());
    EXPECT_EQ(names.size(), 40u);
    for (std::size_t i = 0; i < 2; ++i) {
        const std::string& file = history.files()[i];
        EXPECT_TRUE(file.ends_with(".pictemp"));
        EXPECT_EQ(FormatOfContent(*ReadFileBytes(file, 1 << 20)),
                  i % 2 ? PictureFormat::PNG : PictureFormat::JPEG);
    }
    EXPECT_EQ(history.pop(), clear);
}

TEST(PictureHistory, AFailedWriteAddsNoEntry) {
    TempDir folder;
    PictureHistory history(folder / "missing/");
    EXPECT_THROW(history.push(Bitmap32(4, 4, 0xFF000000)), std::exception);
    EXPECT_TRUE(history.empty());
}

TEST(PictureHistory, AnUnreadableEntryStaysUntilItCanBeRead) {
    TempDir folder;
    PictureHistory history(folder.Path());
    history.push(Bitmap32(4, 4, 0x80000000));
    const std::string file = history.files().back();
    std::filesystem::rename(file, file + ".away");
    EXPECT_THROW(history.pop(), std::runtime_error);
    EXPECT_EQ(history.count(), 1u);
    std::filesystem::rename(file + ".away", file);
    EXPECT_EQ(history.pop(), Bitmap32(4, 4, 0x80000000));
    EXPECT_TRUE(history.empty());
    EXPECT_FALSE(std::filesystem::exists(file));
}

} // namespace
} // namespace ornell
