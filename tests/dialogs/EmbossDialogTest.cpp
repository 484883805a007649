/*
 * Tests for the emboss dialog, run against a shown dialog whose controls are found by object name
 * and whose hand-overs are caught by HandOvers. Moving a control only updates captions and
 * settings, while Apply and OK each hand over one PictureOperation. The tests call that operation
 * on a picture at a scale and compare the result with EmbossFilter::Apply run on a copy.
 */
#include "dialogs/EmbossDialog.h"
#include "raster/Emboss.h"

#include "HandOvers.h"
#include "PhotoLike.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <gtest/gtest.h>

namespace ornell {
namespace {

using test::HandOvers;

struct EmbossWindow : testing::Test {
    EmbossWindow() { dialog.show(); }

    // The name is the role plus "Slider", so "azimuth" looks up the child named "azimuthSlider".
    QSlider& slider(const char* role) {
        return *dialog.findChild<QSlider*>(QString::fromLatin1(role) + "Slider");
    }
    // The caption is the first QLabel under the slider's parent, and the tests expect it to read
    // "Name:value".
    QString caption(const char* role) {
        return slider(role).parentWidget()->findChild<QLabel*>()->text();
    }

    EmbossDialog dialog;
    // Members are built in declaration order, so the dialog exists before HandOvers connects to
    // it.
    HandOvers handOvers{dialog};
    const Bitmap32 photo = test::MakePhotoLike(40, 30);
};

TEST_F(EmbossWindow, ControlsStartAtTheFilterDefaultsAndCaptionsCarryTheNumber) {
    const EmbossFilter defaults;
    EXPECT_EQ(caption("azimuth"), "Azimuth:30");
    EXPECT_EQ(caption("elevation"), "Elevation:45");
    EXPECT_EQ(caption("depth"), "Depth:20");
    EXPECT_EQ(slider("azimuth").maximum(), 360);
    EXPECT_EQ(slider("elevation").maximum(), 180);
    EXPECT_EQ(slider("depth").minimum(), 1);
    EXPECT_EQ(slider("depth").maximum(), 100);
    EXPECT_EQ(dialog.findChild<QComboBox*>("channelList")->currentText(), "Red");
    EXPECT_EQ(dialog.findChild<QComboBox*>("styleList")->currentText(), "Emboss");
    EXPECT_EQ(dialog.findChild<QComboBox*>("channelList")->itemText(3), "Grayscale");
    EXPECT_EQ(dialog.findChild<QComboBox*>("styleList")->itemText(0), "Bumpmap");

    slider("azimuth").setValue(275);
    slider("depth").setValue(1);
    EXPECT_EQ(caption("azimuth"), "Azimuth:275");
    EXPECT_EQ(caption("depth"), "Depth:1");
    EXPECT_EQ(handOvers.count(), 0u) << "moving a control only changes the settings";
}

TEST_F(EmbossWindow, ApplyHandsOverTheReliefOfTheControls) {
    // Channel index 1 and style index 0 match Channel::Green and Function::BumpMap in the filter
    // built below.
    dialog.findChild<QComboBox*>("channelList")->setCurrentIndex(1);
    dialog.findChild<QComboBox*>("styleList")->setCurrentIndex(0);
    slider("azimuth").setValue(120);
    slider("elevation").setValue(30);
    slider("depth").setValue(55);
    dialog.findChild<QPushButton*>("applyButton")->click();
    ASSERT_EQ(handOvers.count(), 1u);

    EmbossFilter filter;
    filter.channel = EmbossFilter::Channel::Green;
    filter.function = EmbossFilter::Function::BumpMap;
    filter.azimuth = 120;
    filter.elevation = 30;
    filter.depth = 55;
    Bitmap32 expected = photo;
    filter.Apply(expected);
    EXPECT_EQ(handOvers.last()(photo, 1), expected);
    EXPECT_NE(expected, photo);

    // The operation already handed over keeps depth 55, so a later slider move cannot change its
    // result.
    slider("depth").setValue(3);
    EXPECT_EQ(handOvers.last()(photo, 1), expected) << "settings kept by value";
}

TEST_F(EmbossWindow, OkHandsOverTheReliefThenCloses) {
    dialog.findChild<QPushButton*>("okButton")->click();
    ASSERT_EQ(handOvers.count(), 1u) << "OK embosses even untouched";
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    Bitmap32 expected = photo;
    EmbossFilter().Apply(expected);
    EXPECT_EQ(handOvers.last()(photo, 1), expected);
}

TEST_F(EmbossWindow, PicturesTooSmallForTheRingAroundAPixelAreSafe) {
    // Apply runs first so that last() has an operation to call.
    dialog.findChild<QPushButton*>("applyButton")->click();
    for (double scale : {1.0, 0.1}) {
        // At both scales, the 1×1, 2×2 and 7×2 pictures come back unchanged.
        for (const auto& [width, height] : {std::pair{1, 1}, {2, 2}, {7, 2}}) {
            const Bitmap32 tiny = test::MakePhotoLike(width, height);
            EXPECT_EQ(handOvers.last()(tiny, scale), tiny) << width << "x" << height;
        }
        // Only end columns: each pixel turns the grey of its own intensity.
        for (int width : {1, 2}) {
            const Bitmap32 narrow = test::MakePhotoLike(width, 5);
            Bitmap32 grey = narrow;
            for (std::size_t i = 0; i < grey.PixelCount(); ++i) {
                const Color32 c = grey.Bits()[i];
                grey.Bits()[i] = Gray32(Intensity(c), AlphaComponent(c));
            }
            // With widths 1 and 2, every column is an end column, so the whole 5-row picture turns
            // grey and keeps its alpha.
            EXPECT_EQ(handOvers.last()(narrow, scale), grey) << width << "x5";
        }
    }
}

} // namespace
} // namespace ornell
