#include "dialogs/BrightnessContrastDialog.h"
#include "raster/PixelOperations.h"

#include "HandOvers.h"
#include "PhotoLike.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>
#include <gtest/gtest.h>

namespace ornell {
namespace {

using test::HandOvers;

// The dialog, shown, with its controls and its hand-overs caught.
struct Shown {
    Shown()
        : handOvers(dialog)
        , brightness(*dialog.findChild<QSlider*>("brightnessSlider"))
        , contrast(*dialog.findChild<QSlider*>("contrastSlider"))
        , brightnessBox(*dialog.findChild<QLineEdit*>("brightnessBox"))
        , preview(*dialog.findChild<QCheckBox*>("previewBox")) {
        dialog.show();
    }
    Bitmap32 lastOn(const Bitmap32& picture) const { return handOvers.last()(picture, 1); }

    BrightnessContrastDialog dialog;
    HandOvers handOvers;
    QSlider& brightness;
    QSlider& contrast;
    QLineEdit& brightnessBox;
    QCheckBox& preview;
};

// One row of pixels, one per level, all opaque grey.
Bitmap32 greyLevels(std::initializer_list<int> levels) {
    Bitmap32 row(static_cast<int>(levels.size()), 1);
    int x = 0;
    for (int level : levels) row.SetPixel(x++, 0, Gray32(level));
    return row;
}

TEST(BrightnessContrastDialog, ShowingComputesNothingAndEveryMoveHandsOverAtOnce) {
    Shown tool;
    EXPECT_EQ(tool.handOvers.count(), 0u);
    EXPECT_EQ(tool.brightnessBox.text(), "0");
    EXPECT_EQ(tool.brightness.minimum(), -100);
    EXPECT_EQ(tool.brightness.maximum(), 100);
    // The sliders track: a drag hands over before the mouse lets go.
    tool.brightness.setSliderDown(true);
    tool.brightness.setSliderPosition(35);
    EXPECT_EQ(tool.handOvers.count(), 1u);
    EXPECT_EQ(tool.brightnessBox.text(), "+35");
    tool.brightness.setSliderPosition(-35);
    EXPECT_EQ(tool.handOvers.count(), 2u);
    EXPECT_EQ(tool.brightnessBox.text(), "-35");
    tool.brightness.setSliderDown(false);
    EXPECT_EQ(tool.lastOn(Bitmap32(1, 1, Gray32(100))), Bitmap32(1, 1, Gray32(65)));
}

TEST(BrightnessContrastDialog, ContrastAtItsEndsAndAfterTheBrightness) {
    struct Case {
        int brightness, contrast;
        std::initializer_list<int> in, out;
    };
    const Case cases[] = {
        // Amount 300: 128 moves by (1 × 300) / 255 = 1.
        {0, 100, {128, 200, 20, 127}, {129, 255, 0, 127}},
        // Amount −300 pulls levels toward 127 and past it.
        {0, -100, {0, 255, 127}, {149, 105, 127}},
        // The contrast acts on the brightened picture: 20 → 120 → 112, 100 → 200 → 255.
        {100, 100, {20, 100}, {112, 255}},
    };
    for (const Case& c : cases) {
        Shown tool;
        tool.brightness.setValue(c.brightness);
        tool.contrast.setValue(c.contrast);
        EXPECT_EQ(tool.lastOn(greyLevels(c.in)), greyLevels(c.out))
            << c.brightness << " " << c.contrast;
    }
}

TEST(BrightnessContrastDialog, TheOperationIsTheEngineAtEveryScaleAndNeutralIsThePicture) {
    const Bitmap32 photo = test::MakePhotoLike(40, 30);
    Shown tool;
    tool.brightness.setValue(-40);
    tool.contrast.setValue(25);
    Bitmap32 expected = photo;
    AdjustBrightness(photo, expected, -40, kRGBChannels);
    AdjustContrast(Bitmap32(expected), expected, 75, kRGBChannels);
    EXPECT_EQ(tool.lastOn(photo), expected);
    // A per-pixel tool: the preview's smaller copy is worked on alike.
    EXPECT_EQ(tool.handOvers.last()(photo, 0.25), expected);

    tool.brightness.setValue(0);
    tool.contrast.setValue(0);
    EXPECT_EQ(tool.lastOn(photo), photo);
    EXPECT_EQ(tool.lastOn(Bitmap32(1, 1, 0x00FF0000)), Bitmap32(1, 1, 0x00FF0000));
}

TEST(BrightnessContrastDialog, WithoutPreviewNothingIsHandedOverAndOkAddsNothing) {
    Shown tool;
    tool.brightness.setValue(20);
    ASSERT_EQ(tool.handOvers.count(), 1u);
    tool.preview.setChecked(false);
    tool.contrast.setValue(50);
    tool.dialog.findChild<QPushButton*>("okButton")->click();
    EXPECT_EQ(tool.handOvers.count(), 1u) << "the editor keeps the last result it was shown";
    EXPECT_EQ(tool.dialog.result(), QDialog::Accepted);
    // Checking the box again hands over what the sliders say now.
    tool.preview.setChecked(true);
    EXPECT_EQ(tool.handOvers.count(), 2u);
    // 100 → 120, then amount 150 pulls it by (7 × 150) / 255 = 4 toward the middle's dark side.
    EXPECT_EQ(tool.lastOn(Bitmap32(1, 1, Gray32(100))), Bitmap32(1, 1, Gray32(116)));
}

} // namespace
} // namespace ornell
