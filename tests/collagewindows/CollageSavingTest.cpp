/*
 * Tests saving the collage page. CollageSaveName sets the extension from the chosen file type.
 * SaveCollagePicture writes JPEG over white and PNG with alpha, and refuses an empty page.
 * CollageWindow::savePicture reports an empty page in its status text and saves a real one under
 * the type's name.
 */
#include "TempDir.h"

#include "collagewindows/CollageSaving.h"
#include "collagewindows/CollageWindow.h"
#include "collagewindows/PatternPage.h"
#include "raster/ImageIO.h"

#include <filesystem>
#include <gtest/gtest.h>

namespace ornell {
namespace {

TEST(CollageSaving, TheChosenTypeDecidesTheExtension) {
    struct Case {
        const char* chosen;
        CollageFileType type;
        const char* saved;
    } const cases[] = {
        {"/p/collage", CollageFileType::PNG, "/p/collage.png"},
        {"/p/collage.png", CollageFileType::PNG, "/p/collage.png"},
        {"/p/collage.PNG", CollageFileType::PNG, "/p/collage.PNG"},
        {"/p/collage.png", CollageFileType::JPEG, "/p/collage.jpg"},
        {"/p/collage.jpeg", CollageFileType::JPEG, "/p/collage.jpg"},
        {"/p/collage.jpg", CollageFileType::PNG, "/p/collage.png"},
        {"/p/my.photos/collage", CollageFileType::JPEG, "/p/my.photos/collage.jpg"},
        {"/p/collage.", CollageFileType::PNG, "/p/collage.png"},
    };
    // An extension already matching the type is kept in any case (.PNG stays), .jpeg becomes .jpg,
    // a dot in a folder name is not taken as an extension, and a bare trailing dot is replaced.
    for (const Case& c : cases) EXPECT_EQ(CollageSaveName(c.chosen, c.type), c.saved) << c.chosen;
}

TEST(CollageSaving, JpegShowsWhiteWhereThePageIsTransparent) {
    test::TempDir temp;
    Bitmap32 page(16, 16, 0x00000000);
    // The left half is opaque black and the right half fully transparent, so pixel (13, 8) tests
    // the white backing and (2, 8) the black; the bounds leave room for JPEG loss.
    page.FillRect({0, 0, 8, 16}, 0xFF000000);
    ASSERT_TRUE(SaveCollagePicture(temp / "page.jpg", page, CollageFileType::JPEG));
    const auto saved = LoadPicture(temp / "page.jpg");
    ASSERT_TRUE(saved);
    EXPECT_GT(RedComponent(saved->Pixel(13, 8)), 245);
    EXPECT_LT(RedComponent(saved->Pixel(2, 8)), 10);

    ASSERT_TRUE(SaveCollagePicture(temp / "page.png", page, CollageFileType::PNG));
    EXPECT_EQ(*LoadPicture(temp / "page.png"), page) << "PNG keeps the alpha";
}

TEST(CollageSaving, AnEmptyPageWritesNothingAndSaysSo) {
    test::TempDir temp;
    EXPECT_FALSE(SaveCollagePicture(temp / "empty.png", Bitmap32(), CollageFileType::PNG));
    EXPECT_FALSE(std::filesystem::exists(temp / "empty.png"));

    // Without frames the page has no picture.
    const std::string data = temp / "data/";
    // The Frames folder holds four text files and no pictures.
    std::filesystem::create_directories(data + "Frames");
    for (const char* name : {"1.txt", "2.txt", "3.txt", "4.txt"})
        test::WriteText(data + "Frames/" + name, "x");
    CollageWindow window(nullptr, data);
    EXPECT_FALSE(window.savePicture(temp / "page", CollageFileType::PNG));
    EXPECT_TRUE(window.statusText().contains("nothing was saved"));
    EXPECT_FALSE(std::filesystem::exists(temp / "page.png"));
}

TEST(CollageSaving, TheWindowSavesThePageUnderTheTypesName) {
    test::TempDir temp;
    CollageWindow window(nullptr, temp / "data/");
    ASSERT_TRUE(window.savePicture(temp / "page.jpeg", CollageFileType::JPEG));
    const auto saved = LoadPicture(temp / "page.jpg");
    ASSERT_TRUE(saved);
    // Saving as page.jpeg writes page.jpg at the canvas width and leaves no page.jpeg behind.
    EXPECT_EQ(saved->Width(), window.patternPage().collage().CanvasWidth());
    EXPECT_FALSE(std::filesystem::exists(temp / "page.jpeg"));
}

} // namespace
} // namespace ornell
