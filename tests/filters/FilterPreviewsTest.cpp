#include "filters/FilterPreviews.h"
#include "filters/FilterCatalogue.h"
#include "raster/ImageIO.h"

#include "TempDir.h"

#include <filesystem>
#include <gtest/gtest.h>

namespace ornell {
namespace {

TEST(FilterPreviews, MadeOnceWithTheirNamesAsBmpData) {
    test::TempDir dir;
    Random random(1);
    const auto listed = PrepareFilterPreviews(dir.Path(), random);
    ASSERT_EQ(listed.size(), 103u);
    for (const std::string_view name : PreviewFilterNames()) {
        const std::string path = dir / (std::string(name) + ".png");
        const auto bytes = ReadFileBytes(path, 1 << 20);
        ASSERT_TRUE(bytes) << path;
        EXPECT_EQ(FormatOfContent(*bytes), PictureFormat::BMP) << path;
        const auto preview = LoadPicture(path);
        ASSERT_TRUE(preview) << path;
        EXPECT_EQ(preview->Width(), name == "gotham" ? 104 : 64) << name;
    }

    // Deleting one preview does not bring it back; deleting all makes them again.
    std::filesystem::remove(dir / "Lomo.png");
    EXPECT_EQ(PrepareFilterPreviews(dir.Path(), random).size(), 102u);
    EXPECT_FALSE(std::filesystem::exists(dir / "Lomo.png"));
    std::filesystem::remove_all(dir.Path());
    std::filesystem::create_directories(dir.Path());
    EXPECT_EQ(PrepareFilterPreviews(dir.Path(), random).size(), 103u);
}

TEST(FilterPreviews, AnyPngInTheFolderCounts) {
    test::TempDir dir;
    std::filesystem::create_directories(dir / "mine");
    SavePNG(dir / "mine/extra.png", Bitmap32(2, 2, 0xFF000000));
    Random random(1);
    const auto listed = PrepareFilterPreviews(dir.Path(), random);
    EXPECT_EQ(listed, std::vector<std::string>{dir / "mine/extra.png"});
}

} // namespace
} // namespace ornell
