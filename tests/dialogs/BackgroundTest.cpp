#include "dialogs/ColourButton.h"
#include "dialogs/PicBackground.h"

#include <QRadioButton>
#include <QSpinBox>
#include <algorithm>
#include <gtest/gtest.h>

namespace ornell {
namespace {

bool Every(const TBitmap32& b, TColor32 c) {
    return std::all_of(b.Bits(), b.Bits() + b.PixelCount(), [c](TColor32 p) { return p == c; });
}

TEST(PicBackground, EachFillMakesItsPicture) {
    TBackgroundChoice choice;
    choice.width = 50;
    choice.height = 40;
    choice.fill = TBackgroundFill::Empty;
    TBitmap32 empty = MakeBackground(choice);
    EXPECT_EQ(empty.Width(), 50);
    EXPECT_TRUE(Every(empty, 0x00FFFFFF)) << "fully transparent";

    choice.fill = TBackgroundFill::Color;
    choice.color = 0x00123456;
    EXPECT_TRUE(Every(MakeBackground(choice), 0xFF123456)) << "the colour, opaque";

    choice.fill = TBackgroundFill::Image;
    choice.picture = TBitmap32(3, 7, 0xFF000000);
    choice.picture.SetPixel(2, 6, 0xFFFFFFFF);
    const TBitmap32 tiled = MakeBackground(choice);
    for (int y = 0; y < tiled.Height(); ++y)
        for (int x = 0; x < tiled.Width(); ++x)
            ASSERT_EQ(tiled.Pixel(x, y), choice.picture.Pixel(x % 3, y % 7)) << x << "," << y;
}

TEST(PicBackground, SizesAreClampedTo32Through1024) {
    TBackgroundChoice choice;
    choice.fill = TBackgroundFill::Empty;
    choice.width = 5;
    choice.height = 5000;
    const TBitmap32 picture = MakeBackground(choice);
    EXPECT_EQ(picture.Width(), 32);
    EXPECT_EQ(picture.Height(), 1024);
}

TEST(PicBackgroundDialog, StartsWithNoChoiceAndTouchingTheColourChoosesIt) {
    TfrmPicBackground dialog;
    EXPECT_EQ(dialog.Choice().fill, TBackgroundFill::None);
    EXPECT_EQ(dialog.Choice().width, 800);
    EXPECT_EQ(dialog.Choice().height, 500);
    dialog.chkEmpty->setChecked(true);
    dialog.fillColor->SetColour(0xFF00FF00);
    EXPECT_EQ(dialog.Choice().fill, TBackgroundFill::Color);
    EXPECT_FALSE(dialog.chkEmpty->isChecked());
    dialog.SetFillPicture(TBitmap32(4, 4, 0xFF0000FF));
    EXPECT_EQ(dialog.Choice().fill, TBackgroundFill::Image);
    EXPECT_FALSE(dialog.chkColor->isChecked());
    dialog.edtNewWidth->setValue(4000);
    EXPECT_EQ(dialog.Choice().width, 1024);
}

} // namespace
} // namespace ornell
