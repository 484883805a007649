/*
 * Tests makeBackground, which builds a new picture from a BackgroundChoice, and
 * PicBackgroundDialog, which edits such a choice. The fills give transparent white, an opaque
 * colour, or a picture tiled from the top left, and both sides are clamped to 32..1024. The dialog
 * tests check its starting choice and that touching the colour button or setting a fill picture
 * switches the fill. They also check that setChoice shows a preset with its fill untouched.
 */
#include "dialogs/ColourButton.h"
#include "dialogs/PicBackgroundDialog.h"

#include <QRadioButton>
#include <QSpinBox>
#include <algorithm>
#include <gtest/gtest.h>

namespace ornell {
namespace {

// Compares every pixel, from the first to PixelCount, against c; an empty bitmap passes.
bool every(const Bitmap32& b, Color32 c) {
    return std::all_of(b.Bits(), b.Bits() + b.PixelCount(), [c](Color32 p) { return p == c; });
}

TEST(PicBackground, EachFillMakesItsPicture) {
    BackgroundChoice choice;
    choice.width = 50;
    choice.height = 40;
    choice.fill = BackgroundFill::Empty;
    Bitmap32 empty = makeBackground(choice);
    EXPECT_EQ(empty.Width(), 50);
    EXPECT_TRUE(every(empty, 0x00FFFFFF)) << "fully transparent";

    choice.fill = BackgroundFill::Color;
    // The colour is given with alpha 0, yet the fill must come out opaque, with alpha 0xFF.
    choice.color = 0x00123456;
    EXPECT_TRUE(every(makeBackground(choice), 0xFF123456)) << "the colour, opaque";

    choice.fill = BackgroundFill::Image;
    // A black 3×7 picture with one white corner pixel makes each tile's offset visible. A 50-wide
    // picture ends with a partial tile of 2 columns (50 = 16 × 3 + 2).
    choice.picture = Bitmap32(3, 7, 0xFF000000);
    choice.picture.SetPixel(2, 6, 0xFFFFFFFF);
    const Bitmap32 tiled = makeBackground(choice);
    for (int y = 0; y < tiled.Height(); ++y)
        for (int x = 0; x < tiled.Width(); ++x)
            ASSERT_EQ(tiled.Pixel(x, y), choice.picture.Pixel(x % 3, y % 7)) << x << "," << y;
}

TEST(PicBackground, SizesAreClampedTo32Through1024) {
    BackgroundChoice choice;
    choice.fill = BackgroundFill::Empty;
    choice.width = 5;
    // Width 5 is raised to 32 and height 5000 is lowered to 1024.
    choice.height = 5000;
    const Bitmap32 picture = makeBackground(choice);
    EXPECT_EQ(picture.Width(), 32);
    EXPECT_EQ(picture.Height(), 1024);
}

TEST(PicBackgroundDialog, StartsWithNoChoiceAndTouchingTheColourChoosesIt) {
    PicBackgroundDialog dialog;
    EXPECT_EQ(dialog.choice().fill, BackgroundFill::None);
    EXPECT_EQ(dialog.choice().width, 800);
    EXPECT_EQ(dialog.choice().height, 500);
    auto* empty = dialog.findChild<QRadioButton*>("emptyOption");
    auto* colour = dialog.findChild<QRadioButton*>("colourFillOption");
    auto* colourButton = dialog.findChild<ColourButton*>("fillColourButton");
    auto* widthBox = dialog.findChild<QSpinBox*>("widthBox");
    ASSERT_TRUE(empty && colour && colourButton && widthBox);
    // The empty option is checked first, so the test shows that setting a colour moves the choice
    // away from it.
    empty->setChecked(true);
    colourButton->setColour(0xFF00FF00);
    EXPECT_EQ(dialog.choice().fill, BackgroundFill::Color);
    EXPECT_EQ(dialog.choice().color, 0xFF00FF00u);
    EXPECT_FALSE(empty->isChecked());
    dialog.setFillPicture(Bitmap32(4, 4, 0xFF0000FF));
    EXPECT_EQ(dialog.choice().fill, BackgroundFill::Image);
    EXPECT_EQ(dialog.choice().picture, Bitmap32(4, 4, 0xFF0000FF));
    EXPECT_FALSE(colour->isChecked());
    // The spin box clamps 4000 to 1024, the same upper limit makeBackground keeps.
    widthBox->setValue(4000);
    EXPECT_EQ(dialog.choice().width, 1024);
}

TEST(PicBackgroundDialog, APresetChoiceIsShownAsGiven) {
    const Bitmap32 stripes(2, 2, 0xFF00FF00);
    for (const BackgroundFill fill : {BackgroundFill::Color, BackgroundFill::None,
                                      BackgroundFill::Empty, BackgroundFill::Image}) {
        PicBackgroundDialog dialog;
        // The fill picture is set before the preset, whose picture is empty, so the one already
        // shown must survive.
        dialog.setFillPicture(stripes);
        BackgroundChoice preset;
        preset.fill = fill;
        preset.color = 0xFF123456;
        preset.width = 780;
        preset.height = 5000;
        dialog.setChoice(preset);
        const BackgroundChoice shown = dialog.choice();
        EXPECT_EQ(shown.fill, fill) << "setting the colour does not choose it";
        EXPECT_EQ(shown.color, 0xFF123456u);
        EXPECT_EQ(shown.picture, stripes) << "an empty picture keeps the one shown";
        EXPECT_EQ(shown.width, 780);
        EXPECT_EQ(shown.height, 1024);
    }
    PicBackgroundDialog dialog;
    BackgroundChoice preset;
    preset.fill = BackgroundFill::Image;
    // A preset that does carry a picture replaces the one shown.
    preset.picture = Bitmap32(3, 3, 0xFFFF0000);
    dialog.setChoice(preset);
    EXPECT_EQ(dialog.choice().picture, preset.picture);
}

} // namespace
} // namespace ornell
