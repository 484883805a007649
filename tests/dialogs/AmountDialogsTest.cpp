/*
 * Drives the three tool dialogs that take one amount (add noise, antialias and split blur) through
 * their slider, their read-only number box and their Preview box, and records each operation a
 * dialog hands over. Each operation is run on a photo-like picture and compared with the matching
 * engine function called directly with the expected amount. The tests therefore check both when a
 * dialog hands over and what the operation does. Add noise draws a new seed for each hand-over,
 * and its engine rebuilds the same noise from the dialog's current seed.
 */
#include "dialogs/AddNoiseDialog.h"
#include "dialogs/AntialiasDialog.h"
#include "dialogs/SplitBlurDialog.h"
#include "raster/Antialias.h"
#include "raster/Noise.h"
#include "raster/SplitBlur.h"

#include "HandOvers.h"
#include "PhotoLike.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QSlider>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

namespace ornell {
namespace {

using test::dragSlider;
using test::HandOvers;

// A tool of one amount, and what its engine makes of a picture with that amount (noise
// with the seed of the dialog's last hand-over).
struct AmountTool {
    const char* name;
    // Takes a Random so the noise dialog can draw its seeds from it; the other two ignore it.
    std::function<std::unique_ptr<ToolDialog>(Random&)> make;
    // The expected result for an amount, built without the dialog except to read the noise
    // dialog's seed.
    std::function<Bitmap32(Bitmap32 picture, int amount, const ToolDialog& dialog)> engine;
};

const AmountTool kTools[] = {
    {"add noise", [](Random& random) { return std::make_unique<AddNoiseDialog>(random); },
     [](Bitmap32 picture, int amount, const ToolDialog& dialog) {
         // Reseeding from the dialog's current seed repeats the noise of its latest hand-over.
         Random random(dynamic_cast<const AddNoiseDialog&>(dialog).seed());
         ColourNoise(picture, amount, random);
         return picture;
     }},
    {"antialias", [](Random&) { return std::make_unique<AntialiasDialog>(); },
     [](Bitmap32 picture, int amount, const ToolDialog&) {
         Smooth4(picture, amount);
         return picture;
     }},
    {"split blur", [](Random&) { return std::make_unique<SplitBlurDialog>(); },
     [](Bitmap32 picture, int amount, const ToolDialog&) {
         SplitBlur(picture, amount);
         return picture;
     }},
};

// One tool's window, shown, with its hand-overs caught.
struct Shown {
    // Members are built in declaration order, so random exists before tool.make uses it, and
    // HandOvers is attached before show() so the hand-over made on showing is caught.
    explicit Shown(const AmountTool& tool)
        : dialog(tool.make(random))
        , handOvers(*dialog)
        , slider(*dialog->findChild<QSlider*>("amountSlider"))
        , box(*dialog->findChild<QLineEdit*>("amountBox"))
        , preview(*dialog->findChild<QCheckBox*>("previewBox")) {
        dialog->show();
    }

    // Seed 5 makes the noise seeds the same on every run.
    Random random{5};
    std::unique_ptr<ToolDialog> dialog;
    HandOvers handOvers;
    QSlider& slider;
    QLineEdit& box;
    QCheckBox& preview;
};

TEST(AmountDialogs, ShowingHandsOverThePictureAsItIs) {
    const Bitmap32 photo = test::MakePhotoLike(40, 30);
    for (const AmountTool& tool : kTools) {
        Shown shown(tool);
        EXPECT_EQ(shown.slider.minimum(), 0) << tool.name;
        EXPECT_EQ(shown.slider.maximum(), 400) << tool.name;
        EXPECT_EQ(shown.box.text(), "0") << tool.name;
        EXPECT_TRUE(shown.box.isReadOnly()) << tool.name;
        EXPECT_TRUE(shown.preview.isChecked()) << tool.name;
        // Showing hands over exactly once, and at amount 0 that operation returns the picture
        // unchanged at either scale.
        ASSERT_EQ(shown.handOvers.count(), 1u) << tool.name;
        for (double scale : {1.0, 0.3})
            EXPECT_EQ(shown.handOvers.last()(photo, scale), photo) << tool.name << " " << scale;
    }
}

TEST(AmountDialogs, DraggingWaitsForTheMouseKeysHandOverAtOnce) {
    const Bitmap32 photo = test::MakePhotoLike(40, 30);
    for (const AmountTool& tool : kTools) {
        Shown shown(tool);
        // While the slider is held down, moving it updates the box but hands nothing over;
        // releasing it hands over the value where it was let go.
        shown.slider.setSliderDown(true);
        shown.slider.setSliderPosition(150);
        EXPECT_EQ(shown.box.text(), "150") << tool.name << ": the plain number follows the thumb";
        EXPECT_EQ(shown.handOvers.count(), 1u) << tool.name << ": nothing while dragging";
        shown.slider.setSliderDown(false);
        ASSERT_EQ(shown.handOvers.count(), 2u) << tool.name;
        EXPECT_EQ(shown.handOvers.last()(photo, 1), tool.engine(photo, 150, *shown.dialog))
            << tool.name;

        // Keys hand over at once: Right steps from 150 to 151 and End jumps to the maximum of 400.
        QTest::keyClick(&shown.slider, Qt::Key_Right);
        ASSERT_EQ(shown.handOvers.count(), 3u) << tool.name;
        EXPECT_EQ(shown.handOvers.last()(photo, 1), tool.engine(photo, 151, *shown.dialog))
            << tool.name;
        QTest::keyClick(&shown.slider, Qt::Key_End);
        ASSERT_EQ(shown.handOvers.count(), 4u) << tool.name;
        EXPECT_EQ(shown.handOvers.last()(photo, 1), tool.engine(photo, 400, *shown.dialog))
            << tool.name << " at the end of the slider";
    }
}

TEST(AmountDialogs, WithoutPreviewNothingIsHandedOverUntilItIsCheckedAgain) {
    const Bitmap32 photo = test::MakePhotoLike(40, 30);
    for (const AmountTool& tool : kTools) {
        Shown shown(tool);
        // With Preview off a full drag hands nothing over, and checking it again hands over the
        // amount reached meanwhile.
        shown.preview.setChecked(false);
        dragSlider(shown.slider, 30);
        EXPECT_EQ(shown.handOvers.count(), 1u) << tool.name;
        shown.preview.setChecked(true);
        ASSERT_EQ(shown.handOvers.count(), 2u) << tool.name;
        EXPECT_EQ(shown.handOvers.last()(photo, 1), tool.engine(photo, 30, *shown.dialog))
            << tool.name;
    }
}

TEST(AddNoiseDialog, EachHandOverDrawsANewPatternThatItsOperationKeeps) {
    const Bitmap32 photo = test::MakePhotoLike(40, 30);
    Shown shown(kTools[0]);
    auto& dialog = dynamic_cast<AddNoiseDialog&>(*shown.dialog);
    // Showing and the drag make two hand-overs, so the colour operation is the second.
    dragSlider(shown.slider, 80);
    const std::uint64_t colourSeed = dialog.seed();
    const PictureOperation colour = shown.handOvers.last();
    // The operation holds its own seed, so each run draws the same noise.
    EXPECT_EQ(colour(photo, 1), colour(photo, 1)) << "the preview and the commit agree";

    // Toggling the check box makes the third hand-over and draws a fresh seed.
    dialog.findChild<QCheckBox*>("monochromaticBox")->setChecked(true);
    ASSERT_EQ(shown.handOvers.count(), 3u) << "the check box hands over";
    EXPECT_NE(dialog.seed(), colourSeed) << "a new pattern";
    const Bitmap32 half = test::MakePhotoLike(20, 15);
    // The half-size picture at scale 0.5 gets the same amount of 80 as the full-size one.
    for (const auto& [picture, scale] : {std::pair{&photo, 1.0}, {&half, 0.5}}) {
        Bitmap32 grey = *picture;
        Random random(dialog.seed());
        MonoNoise(grey, 80, random);
        EXPECT_EQ(shown.handOvers.last()(*picture, scale), grey)
            << "the amount does not follow the scale: " << scale;
    }

    // Rebuilding colour noise from the first seed shows that the later seed left the earlier
    // operation unchanged.
    Bitmap32 expected = photo;
    Random random(colourSeed);
    ColourNoise(expected, 80, random);
    EXPECT_EQ(colour(photo, 1), expected) << "an earlier operation keeps its settings";

    // Unchecking hands nothing over and checking again hands over once, bringing the count to
    // four; list[2] is the monochrome operation, whose pattern the new seed replaces.
    shown.preview.setChecked(false);
    shown.preview.setChecked(true);
    EXPECT_EQ(shown.handOvers.count(), 4u);
    EXPECT_NE(shown.handOvers.last()(photo, 1), shown.handOvers.list[2](photo, 1))
        << "checking Preview again draws anew too";
}

} // namespace
} // namespace ornell
