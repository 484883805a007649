/*
 * Checks PencilSketchDialog, where a slider from 1 to 20 sets the sketch radius and a read-only
 * box shows it. A sketch is handed over only when the mouse releases the slider or a key moves it,
 * and only when the radius differs from the last one handed over. Each handed callable must match
 * PencilSketch at scale 1, and any uniform picture must become the same paper gray at every size
 * and scale.
 */
#include "dialogs/PencilSketchDialog.h"
#include "raster/PencilSketch.h"

#include "HandOvers.h"
#include "PhotoLike.h"

#include <QLineEdit>
#include <QSlider>
#include <QTest>
#include <gtest/gtest.h>

namespace ornell {
namespace {

using test::dragSlider;
using test::HandOvers;

// Reference sketch from PencilSketch, given a default-constructed bitmap as its output.
Bitmap32 sketched(const Bitmap32& picture, int radius) {
    Bitmap32 sketch;
    PencilSketch(picture, sketch, radius);
    return sketch;
}

struct PencilSketchWindow : testing::Test {
    PencilSketchWindow() { dialog.show(); }

    PencilSketchDialog dialog;
    HandOvers handOvers{dialog};
    QSlider& slider = *dialog.findChild<QSlider*>("radiusSlider");
    QLineEdit& box = *dialog.findChild<QLineEdit*>("radiusBox");
    const Bitmap32 photo = test::MakePhotoLike(48, 36);
};

TEST_F(PencilSketchWindow, NothingIsHandedOverBeforeTheMouseLetsGo) {
    EXPECT_EQ(slider.minimum(), 1);
    EXPECT_EQ(slider.maximum(), 20);
    EXPECT_EQ(box.text(), "2") << "the plain number";
    EXPECT_TRUE(box.isReadOnly());
    slider.setSliderDown(true);
    slider.setSliderPosition(7);
    EXPECT_EQ(box.text(), "7") << "the box follows the thumb";
    EXPECT_EQ(handOvers.count(), 0u) << "no sketch while dragging";
    dialog.accept();
    EXPECT_EQ(handOvers.count(), 0u) << "OK without a sketch leaves the picture";
}

TEST_F(PencilSketchWindow, LettingGoHandsOverOneSketchOfTheRadius) {
    dragSlider(slider, 2);
    ASSERT_EQ(handOvers.count(), 1u) << "letting go where it started still draws";
    EXPECT_EQ(handOvers.last()(photo, 1), sketched(photo, 2));

    dragSlider(slider, 6);
    ASSERT_EQ(handOvers.count(), 2u) << "one drawing per release";
    EXPECT_EQ(handOvers.last()(photo, 1), sketched(photo, 6));
    dragSlider(slider, 6);
    EXPECT_EQ(handOvers.count(), 2u) << "the same radius again is already shown";

    QTest::keyClick(&slider, Qt::Key_Right);
    ASSERT_EQ(handOvers.count(), 3u) << "a key moves the slider and draws at once";
    EXPECT_EQ(handOvers.last()(photo, 1), sketched(photo, 7));
    EXPECT_EQ(handOvers.list[1](photo, 1), sketched(photo, 6)) << "settings kept by value";
}

TEST_F(PencilSketchWindow, UniformPicturesBecomePaperAtEverySize) {
    dragSlider(slider, 20);
    // Sizes go down to a single pixel, row or column, and scales down to 0.02; each must come out
    // as Gray32(245) everywhere.
    for (const auto& [width, height] : {std::pair{40, 30}, {1, 1}, {1, 9}, {9, 1}})
        for (double scale : {1.0, 0.25, 0.02}) {
            const Bitmap32 grey(width, height, 0xFF5A7090);
            EXPECT_EQ(handOvers.last()(grey, scale), Bitmap32(width, height, Gray32(245)))
                << width << "x" << height << " at " << scale;
        }
}

} // namespace
} // namespace ornell
