/*
 * Tests ColorPickerImage, which reads the 184 x 88 spectrum at GUI/ColorPicker.png in the data
 * folder and writes it from the program when missing. A pixel becomes the hovered and the picked
 * colour. An unreadable file is kept as it is while the program's spectrum is used.
 */
#include "TempDir.h"

#include "collagewindows/ColorPickerImage.h"
#include "raster/ImageIO.h"

#include <QSignalSpy>
#include <QTest>
#include <filesystem>
#include <gtest/gtest.h>

namespace ornell {
namespace {

namespace fs = std::filesystem;

// Colours are 0xAARRGGBB, so red sits in bits 16 to 23.
int Red(Color32 c) {
    return (c >> 16) & 0xFF;
}
int Green(Color32 c) {
    return (c >> 8) & 0xFF;
}
int Blue(Color32 c) {
    return c & 0xFF;
}

TEST(ColorPickerImage, AMissingSpectrumIsWrittenFromTheProgramAndPicksItsPixels) {
    test::TempDir temp;
    const std::string data = temp / "data/";
    ColorPickerImage picker(data);
    ASSERT_TRUE(fs::exists(data + "GUI/ColorPicker.png"));
    EXPECT_EQ(picker.size(), QSize(184, 88));

    const Color32 top = picker.colorAt({0, 0});
    EXPECT_GE(Red(top), 240);
    EXPECT_GE(Green(top), 240);
    const Color32 red = picker.colorAt({0, 44});
    EXPECT_GE(Red(red), 240);
    EXPECT_LE(Green(red), 16);
    EXPECT_LE(Blue(red), 16);
    // x = 184 is one past the last column; points outside give 0.
    EXPECT_EQ(picker.colorAt({184, 44}), 0u);
    EXPECT_EQ(picker.colorAt({-1, 0}), 0u);

    picker.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&picker));
    QSignalSpy hovered(&picker, &ColorPickerImage::hovered);
    QSignalSpy picked(&picker, &ColorPickerImage::picked);
    QTest::mouseMove(&picker, {0, 44});
    // A right click picks nothing; only the left button emits picked.
    QTest::mouseClick(&picker, Qt::RightButton, {}, {0, 44});
    EXPECT_EQ(picked.count(), 0);
    QTest::mouseClick(&picker, Qt::LeftButton, {}, {0, 44});
    ASSERT_EQ(picked.count(), 1);
    EXPECT_EQ(picked.at(0).at(0).value<Color32>(), red);
    ASSERT_GE(hovered.count(), 1);
    EXPECT_EQ(hovered.last().at(0).value<Color32>(), red);
}

TEST(ColorPickerImage, TheDataFoldersOwnSpectrumIsUsedAndABrokenOneIsLeftAlone) {
    test::TempDir temp;
    const std::string own = temp / "own/", broken = temp / "broken/";
    Bitmap32 blue(184, 88);
    blue.Clear(0xFF0000FF);
    fs::create_directories(own + "GUI");
    SavePNG(own + "GUI/ColorPicker.png", blue);
    EXPECT_EQ(ColorPickerImage(own).colorAt({100, 10}), 0xFF0000FFu);

    fs::create_directories(broken + "GUI");
    test::WriteText(broken + "GUI/ColorPicker.png", "not a picture");
    const ColorPickerImage fallback(broken);
    EXPECT_GE(Red(fallback.colorAt({0, 44})), 240);
    // 13 bytes is the length of the written text, so the file was not overwritten.
    EXPECT_EQ(fs::file_size(broken + "GUI/ColorPicker.png"), 13u);
}

} // namespace
} // namespace ornell
