/*
 * Tests the colour balance dialog through its widgets, found by object name, and compares each
 * result it hands over with the ColorBalance engine run on the same settings. Shown builds the
 * dialog, catches its hand-overs, binds its controls and then shows it; lastOn runs the newest
 * hand-over at scale 1. Each test moves sliders, range options and check boxes, then checks the
 * number of hand-overs and the output pixels.
 */
#include "dialogs/ColorBalanceDialog.h"

#include "HandOvers.h"
#include "PhotoLike.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <gtest/gtest.h>

namespace ornell {
namespace {

using test::HandOvers;

// The dialog, shown, with its controls and its hand-overs caught.
struct Shown {
    // Each control must exist under the name given, because the findChild result is dereferenced
    // without a check.
    Shown()
        : handOvers(dialog)
        , cyanRed(*dialog.findChild<QSlider*>("cyanRedSlider"))
        , magentaGreen(*dialog.findChild<QSlider*>("magentaGreenSlider"))
        , cyanRedBox(*dialog.findChild<QLineEdit*>("cyanRedBox"))
        , shadows(*dialog.findChild<QRadioButton*>("shadowsOption"))
        , midtones(*dialog.findChild<QRadioButton*>("midtonesOption"))
        , highlights(*dialog.findChild<QRadioButton*>("highlightsOption"))
        , preserveLuminosity(*dialog.findChild<QCheckBox*>("preserveLuminosityBox"))
        , preview(*dialog.findChild<QCheckBox*>("previewBox"))
        , ok(*dialog.findChild<QPushButton*>("okButton")) {
        dialog.show();
    }
    // Runs the newest hand-over on the picture at full scale, so tests must make sure at least one
    // hand-over exists first.
    Bitmap32 lastOn(const Bitmap32& picture) const { return handOvers.last()(picture, 1); }

    // dialog is declared first, so it is built before handOvers and the control references, which
    // all need it in their initializers.
    ColorBalanceDialog dialog;
    HandOvers handOvers;
    QSlider& cyanRed;
    QSlider& magentaGreen;
    QLineEdit& cyanRedBox;
    QRadioButton& shadows;
    QRadioButton& midtones;
    QRadioButton& highlights;
    QCheckBox& preserveLuminosity;
    QCheckBox& preview;
    QPushButton& ok;
};

// Values set in one tonal range stay in that range while another is shown: 60 cyan-red in the
// highlights and -30 magenta-green in the midtones.
TEST(ColorBalanceDialog, EachRangeShowsItsOwnValuesAndAllStayInEffect) {
    const Bitmap32 photo = test::MakePhotoLike(40, 30);
    Shown tool;
    EXPECT_TRUE(tool.midtones.isChecked());
    EXPECT_TRUE(tool.preserveLuminosity.isChecked());
    EXPECT_TRUE(tool.cyanRedBox.isReadOnly());
    tool.highlights.click();
    tool.cyanRed.setValue(60);
    EXPECT_EQ(tool.cyanRedBox.text(), "+60");
    tool.midtones.click();
    EXPECT_EQ(tool.cyanRed.value(), 0);
    EXPECT_EQ(tool.cyanRedBox.text(), "0");
    tool.magentaGreen.setValue(-30);
    tool.shadows.click();
    tool.highlights.click();
    EXPECT_EQ(tool.cyanRed.value(), 60);
    EXPECT_EQ(tool.magentaGreen.value(), 0);
    EXPECT_EQ(tool.cyanRedBox.text(), "+60");
    // The two hand-overs come from the two setValue calls. None of the four range clicks adds one.
    EXPECT_EQ(tool.handOvers.count(), 2u) << "showing a range changes no result";

    // The engine gets the same settings per range, so expected holds both the highlight shift and
    // the midtone shift.
    ColorBalance balance(photo);
    balance.SetRange(ColorBalance::Highlights);
    balance.SetCyanRed(60);
    balance.SetRange(ColorBalance::Midtones);
    balance.SetMagentaGreen(-30);
    Bitmap32 expected;
    balance.Apply(expected);
    EXPECT_EQ(tool.lastOn(photo), expected);
    // A per-pixel tool: the preview's smaller copy is worked on alike.
    EXPECT_EQ(tool.handOvers.last()(photo, 0.3), expected);

    // Unchecking preserve luminosity is the third edit. The engine gets the same change and is
    // applied again into expected.
    tool.preserveLuminosity.click();
    ASSERT_EQ(tool.handOvers.count(), 3u);
    balance.SetPreserveLuminosity(false);
    balance.Apply(expected);
    EXPECT_EQ(tool.lastOn(photo), expected);
}

// With luminosity not preserved, +100 cyan-red in the highlights changes only red. 32 becomes 106
// and grey 128 becomes 224, while green, blue and alpha 90 come through unchanged.
TEST(ColorBalanceDialog, CyanRedInTheHighlightsMovesOnlyRed) {
    Shown tool;
    tool.preserveLuminosity.click();
    tool.highlights.click();
    tool.cyanRed.setValue(100);
    Bitmap32 picture(2, 1);
    picture.SetPixel(0, 0, Rgba(32, 77, 200, 90));
    picture.SetPixel(1, 0, Gray32(128));
    const Bitmap32 balanced = tool.lastOn(picture);
    EXPECT_EQ(balanced.Pixel(0, 0), Rgba(106, 77, 200, 90));
    EXPECT_EQ(balanced.Pixel(1, 0), Rgba(224, 128, 128));
}

TEST(ColorBalanceDialog, NeutralValuesGiveThePictureBack) {
    const Bitmap32 photo = test::MakePhotoLike(40, 30);
    // Recombined through HLS with its own lightness this colour would come back changed.
    const Bitmap32 tricky(1, 1, Rgba(60, 253, 230));
    Shown tool;
    tool.ok.click();
    ASSERT_EQ(tool.handOvers.count(), 1u) << "OK hands the result over";
    EXPECT_EQ(tool.lastOn(photo), photo) << "preserving the luminosity";
    EXPECT_EQ(tool.lastOn(tricky), tricky);

    // Moving the slider away and back again leaves all values at zero, and the result must be the
    // picture again.
    tool.cyanRed.setValue(-100);
    tool.cyanRed.setValue(0);
    EXPECT_EQ(tool.lastOn(photo), photo);
    tool.preserveLuminosity.click();
    EXPECT_EQ(tool.lastOn(photo), photo) << "without preserving the luminosity";
}

// While preview is unchecked, no edit hands anything over. OK then hands over one result and
// accepts the dialog.
TEST(ColorBalanceDialog, OkHandsTheResultOverEvenWithoutPreview) {
    Shown tool;
    tool.preview.setChecked(false);
    tool.magentaGreen.setValue(45);
    tool.preserveLuminosity.click();
    EXPECT_EQ(tool.handOvers.count(), 0u);
    tool.ok.click();
    ASSERT_EQ(tool.handOvers.count(), 1u);
    EXPECT_EQ(tool.dialog.result(), QDialog::Accepted);
    // Only the engine's tables are read, so an empty bitmap is enough. The expected green is entry
    // 128 of table 1 for a magenta-green of 45.
    ColorBalance balance{Bitmap32()};
    balance.SetMagentaGreen(45);
    const Bitmap32 grey(1, 1, Gray32(128));
    EXPECT_EQ(tool.lastOn(grey).Pixel(0, 0), Rgba(128, balance.Tables()[1][128], 128));
}

} // namespace
} // namespace ornell
