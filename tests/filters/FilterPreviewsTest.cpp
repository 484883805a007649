/*
 * Checks the preview cache folder. GenerateFilterPreviews writes one PNG per gallery filter.
 * ListFilterPreviews finds PNG-named files, including those in subfolders. LoadPicture reads files
 * by their content rather than their extension.
 */
#include "filters/FilterPreviews.h"
#include "filters/FilterCatalogue.h"
#include "raster/ImageIO.h"
#include "raster/Resources.h"

#include "TempDir.h"

#include <filesystem>
#include <gtest/gtest.h>

namespace ornell {
namespace {

// The 103 written previews match the gallery size. Each file is named after its filter with ".png"
// added and holds PNG data. Each is 64 wide, except gotham at 104 (64 + 40 for its frame).
TEST(FilterPreviews, MadeOnceAsPngFilesNamedAfterTheirFilters) {
    test::TempDir dir;
    Random random(1);
    ASSERT_EQ(GenerateFilterPreviews(dir.Path(), random), 103);
    ASSERT_EQ(ListFilterPreviews(dir.Path()).size(), 103u);
    for (const std::string_view name : PreviewFilterNames()) {
        const std::string path = dir / (std::string(name) + ".png");
        // The read is capped at 1 << 20 bytes, which is 1 MiB.
        const auto bytes = ReadFileBytes(path, 1 << 20);
        ASSERT_TRUE(bytes) << path;
        EXPECT_EQ(FormatOfContent(*bytes), PictureFormat::PNG) << path;
        const auto preview = LoadPicture(path);
        ASSERT_TRUE(preview) << path;
        EXPECT_EQ(preview->Width(), name == "gotham" ? 104 : 64) << name;
    }

    // A preview holds exactly the dispatcher's result on the sample picture.
    const auto sample = DecodeBMP(*FindResource("ZEP_FILTER", "bmp"));
    ASSERT_TRUE(sample);
    // Three previews must decode to exactly the pixels the dispatcher gives on the sample picture.
    for (const std::string_view name : {"Lomo", "gotham", "Cartoon"})
        EXPECT_EQ(LoadPicture(dir / (std::string(name) + ".png")),
                  ApplyFilterByName(*sample, name, {random}))
            << name;
}

TEST(FilterPreviews, AnyPngInTheFolderCounts) {
    test::TempDir dir;
    std::filesystem::create_directories(dir / "mine");
    SavePNG(dir / "mine/extra.png", Bitmap32(2, 2, 0xFF000000));
    // A PNG in a subfolder is listed, and it is the only entry, so the listing searches
    // recursively.
    EXPECT_EQ(ListFilterPreviews(dir.Path()), std::vector<std::string>{dir / "mine/extra.png"});
}

// Caches written before hold BMP data under ".png" names: they are listed and read by their
// content.
TEST(FilterPreviews, AnOlderCacheOfBmpDataStillReads) {
    test::TempDir dir;
    const Bitmap32 old(64, 60, 0xFF336699);
    // BMP bytes stored under a ".png" name must still be listed and must decode to the written
    // picture.
    WriteFileAtomically(dir / "Lomo.png", EncodeBMP(old, 24));
    EXPECT_EQ(ListFilterPreviews(dir.Path()), std::vector<std::string>{dir / "Lomo.png"});
    EXPECT_EQ(LoadPicture(dir / "Lomo.png"), old);
}

} // namespace
} // namespace ornell
