/*
 * Tests the hue/saturation dialog through a Shown helper that shows it, holds its controls and
 * records every operation it hands over. Each programmatic slider change hands over one operation.
 * A mouse drag hands over only on release, and only when the value changed. Switching between the
 * HSL and HSV models recentres the sliders and hands nothing over. The tests call the last
 * operation on small pictures and compare the result with expected colours, with the
 * ShiftHueSaturation engine, or with AdjustHSL.
 */
#include "dialogs/HueSaturationDialog.h"
#include "dialogs/ParameterSlider.h"
#include "shell/Lang.h"

#include "HandOvers.h"
#include "PhotoLike.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <gtest/gtest.h>

namespace ornell {
namespace {

using test::dragSlider;
using test::HandOvers;

// The dialog, shown, with its controls and its hand-overs caught.
struct Shown {
    // The initialisers follow the members' declaration order: dialog first, then the hand-over
    // catcher, then the control lookups, which all need the dialog built.
    Shown()
        : handOvers(dialog)
        , hue(*dialog.findChild<QSlider*>("hueSlider"))
        , saturation(*dialog.findChild<QSlider*>("saturationSlider"))
        , lightness(*dialog.findChild<QSlider*>("lightnessSlider"))
        , hueBox(*dialog.findChild<QLineEdit*>("hueBox"))
        , hsl(*dialog.findChild<QRadioButton*>("hslOption"))
        , hsv(*dialog.findChild<QRadioButton*>("hsvOption"))
        , preview(*dialog.findChild<QCheckBox*>("previewBox"))
        , ok(*dialog.findChild<QPushButton*>("okButton")) {
        dialog.show();
    }
    // Needs at least one hand-over, because it applies the newest operation at scale 1.
    Bitmap32 lastOn(const Bitmap32& picture) const { return handOvers.last()(picture, 1); }
    // The caption switches between the lightness and value texts as the model changes.
    QString lightnessCaption() const {
        return dialog.findChild<ParameterSlider*>("lightness")->findChild<QLabel*>()->text();
    }

    HueSaturationDialog dialog;
    HandOvers handOvers;
    QSlider& hue;
    QSlider& saturation;
    QSlider& lightness;
    QLineEdit& hueBox;
    QRadioButton& hsl;
    QRadioButton& hsv;
    QCheckBox& preview;
    QPushButton& ok;
};

TEST(HueSaturationDialog, ShiftsThroughTheControls) {
    struct Case {
        bool hsv;
        int hue, saturation, lightness;
        Color32 in, expected;
    };
    const Case cases[] = {
        {false, 180, 0, 0, Rgba(255, 0, 0), Rgba(1, 255, 255)},
        {false, 0, -128, 0, Rgba(200, 100, 50, 17), Rgba(137, 121, 113, 17)},
        // Greys keep saturation 1, not 0, and stay grey whatever the hue.
        {false, 77, -128, 0, Gray32(90), Gray32(90)},
        {false, 0, 0, 50, Gray32(0), Gray32(50)},
        {false, 0, 0, 50, Gray32(255), Gray32(255)},
        // The hue turns round the circle: magenta (300) + 100 is orange (40), not red.
        {false, 100, 0, 0, Rgba(255, 0, 255), Rgba(255, 170, 1)},
        {true, 100, 0, 0, Rgba(255, 0, 255), Rgba(255, 170, 0)},
        {true, 120, 0, 0, Gray32(90), Gray32(90)},
        {true, -90, 0, 0, Gray32(90), Gray32(90)},
        {true, 120, 0, 0, Rgba(255, 0, 0), Rgba(0, 255, 0)},
    };
    // A fresh Shown for each case keeps one case's slider settings from carrying into the next.
    for (const Case& c : cases) {
        Shown tool;
        // HSL is the starting model, so only the HSV cases click.
        if (c.hsv) tool.hsv.click();
        tool.hue.setValue(c.hue);
        tool.saturation.setValue(c.saturation);
        tool.lightness.setValue(c.lightness);
        // Setting the sliders one after another hands over each time, and the last hand-over
        // carries all three values.
        EXPECT_EQ(tool.lastOn(Bitmap32(1, 1, c.in)).Pixel(0, 0), c.expected)
            << (c.hsv ? "HSV " : "HSL ") << c.hue << " " << c.saturation << " " << c.lightness
            << " on " << std::hex << c.in;
    }
}

TEST(HueSaturationDialog, NoShiftGivesThePictureBackInEitherModel) {
    const Bitmap32 photo = test::MakePhotoLike(40, 30);
    // The HLS round trip alone would turn (60, 253, 230) into (59, 253, 230).
    const Bitmap32 tricky(1, 1, Rgba(60, 253, 230));
    // In either model, OK on untouched controls hands over exactly once, and the result must
    // reproduce even the pixel the comment above singles out.
    for (const bool hsv : {false, true}) {
        Shown tool;
        if (hsv) tool.hsv.click();
        tool.ok.click();
        ASSERT_EQ(tool.handOvers.count(), 1u) << "OK hands the result over";
        EXPECT_EQ(tool.lastOn(photo), photo) << hsv;
        EXPECT_EQ(tool.lastOn(tricky), tricky) << hsv;
    }
}

TEST(HueSaturationDialog, TheOperationIsTheEngineAtEveryScale) {
    const Bitmap32 photo = test::MakePhotoLike(40, 30);
    Shown tool;
    tool.hsv.click();
    tool.hue.setValue(-150);
    tool.saturation.setValue(40);
    tool.lightness.setValue(-20);
    const Bitmap32 expected = ShiftHueSaturation(photo, HueModel::HSV, -150, 40, -20);
    EXPECT_EQ(tool.lastOn(photo), expected);
    // Scale 0.5 gives the same picture as scale 1, so the shift does not depend on the scale.
    EXPECT_EQ(tool.handOvers.last()(photo, 0.5), expected);

    // Where no hue goes past the circle's end, the tool and the filters' adjustment agree.
    tool.hsl.click();
    tool.saturation.setValue(30);
    tool.lightness.setValue(-20);
    Bitmap32 filters = photo;
    AdjustHSL(photo, filters, 0, 30, -20);
    EXPECT_EQ(tool.lastOn(photo), filters);
}

TEST(HueSaturationDialog, ASliderHandsOverOnlyWhenTheMouseLetsGo) {
    Shown tool;
    tool.hue.setSliderDown(true);
    tool.hue.setSliderPosition(60);
    // While the slider is held down, the text box already follows with a signed "+60", but nothing
    // is handed over.
    EXPECT_EQ(tool.hueBox.text(), "+60");
    EXPECT_EQ(tool.handOvers.count(), 0u);
    tool.hue.setSliderDown(false);
    ASSERT_EQ(tool.handOvers.count(), 1u);
    // Hue +60 on pure red gives (255, 255, 1) in the HSL model.
    EXPECT_EQ(tool.lastOn(Bitmap32(1, 1, Rgba(255, 0, 0))).Pixel(0, 0), Rgba(255, 255, 1));
    // A drag that ends where it began changes nothing, so nothing is handed over.
    dragSlider(tool.hue, 60);
    EXPECT_EQ(tool.handOvers.count(), 1u);
}

TEST(HueSaturationDialog, SwitchingTheModelRecentresTheSlidersAndComputesNothing) {
    Shown tool;
    EXPECT_EQ(tool.lightnessCaption(), lang(TextKey::STR_LIGHTNESS));
    tool.hue.setValue(40);
    tool.lightness.setValue(-30);
    // Each of the two setValue calls handed over one operation.
    ASSERT_EQ(tool.handOvers.count(), 2u);
    // The switch resets hue and lightness to 0 and the hue box to "0", and the count stays at 2.
    tool.hsv.click();
    EXPECT_EQ(tool.lightnessCaption(), lang(TextKey::STR_VALUE));
    EXPECT_EQ(tool.hue.value(), 0);
    EXPECT_EQ(tool.lightness.value(), 0);
    EXPECT_EQ(tool.hueBox.text(), "0");
    EXPECT_EQ(tool.handOvers.count(), 2u);
    tool.hsl.click();
    EXPECT_EQ(tool.lightnessCaption(), lang(TextKey::STR_LIGHTNESS));
    EXPECT_EQ(tool.handOvers.count(), 2u);
    // What OK hands over is what the controls show: no shift.
    tool.ok.click();
    const Bitmap32 photo = test::MakePhotoLike(20, 10);
    EXPECT_EQ(tool.lastOn(photo), photo);
}

TEST(HueSaturationDialog, WithoutPreviewOkHandsNothingOver) {
    Shown tool;
    // With preview off, changing saturation and pressing OK still accepts the dialog but hands
    // nothing over.
    tool.preview.setChecked(false);
    tool.saturation.setValue(-60);
    tool.ok.click();
    EXPECT_EQ(tool.handOvers.count(), 0u);
    EXPECT_EQ(tool.dialog.result(), QDialog::Accepted);
}

} // namespace
} // namespace ornell
