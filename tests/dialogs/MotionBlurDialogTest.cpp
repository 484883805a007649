/*
 * Drives MotionBlurDialog through its two spin boxes and checks what it hands over. Each change of
 * angle or radius yields a callable that, applied to a picture at scale 1, must equal MotionBlur
 * run directly with the same numbers. The fixture shows the dialog, which at once hands over the
 * default horizontal blur of 10, and HandOvers records each callable so tests can count them and
 * replay the latest. Typed values are clamped to -90..90 degrees and 1..200 pixels, text that is
 * no number is refused, and angles of opposite sign mirror each other.
 */
#include "dialogs/MotionBlurDialog.h"
#include "raster/MotionBlur.h"

#include "HandOvers.h"
#include "PhotoLike.h"

#include <QApplication>
#include <QFocusEvent>
#include <QLabel>
#include <QSpinBox>
#include <QTest>
#include <gtest/gtest.h>

namespace ornell {
namespace {

using test::HandOvers;

// Reference result: MotionBlur written into a fresh bitmap of the picture's size.
Bitmap32 blurred(const Bitmap32& picture, int radius, int angle) {
    Bitmap32 out(picture.Width(), picture.Height());
    MotionBlur(picture, out, radius, angle);
    return out;
}

// Replaces the box's text by typing `text` into it, key by key.
void type(QSpinBox& box, const QString& text) {
    box.selectAll();
    QTest::keyClick(&box, Qt::Key_Delete);
    QTest::keyClicks(&box, text);
}

struct MotionBlurWindow : testing::Test {
    // Members are initialised in declaration order, so HandOvers is bound to the dialog before
    // show in the body hands over the first blur.
    MotionBlurWindow() { dialog.show(); }

    MotionBlurDialog dialog;
    HandOvers handOvers{dialog};
    QSpinBox& angle = *dialog.findChild<QSpinBox*>("angleBox");
    QSpinBox& radius = *dialog.findChild<QSpinBox*>("radiusBox");
    const Bitmap32 photo = test::MakePhotoLike(45, 32);
};

TEST_F(MotionBlurWindow, ShowingHandsOverAHorizontalBlurOfTen) {
    EXPECT_EQ(angle.text(), "0");
    EXPECT_EQ(radius.text(), "10");
    ASSERT_EQ(handOvers.count(), 1u);
    EXPECT_EQ(handOvers.last()(photo, 1), blurred(photo, 10, 0));
    QStringList labels;
    for (QLabel* label : dialog.findChildren<QLabel*>()) labels << label->text();
    for (const char* text : {"Angle", "Degree", "Radius", "Pixels"})
        EXPECT_TRUE(labels.contains(text)) << text;
}

TEST_F(MotionBlurWindow, TypedNumbersAreLimitedAndHandedOver) {
    struct Case {
        QSpinBox* box;
        const char* typed;
        const char* shown;
        int angle, radius;
    };
    // Cases run in order on one dialog, so each starts from the values the previous one left: the
    // radius cases keep the angle 30 set by the +30 case.
    const Case cases[] = {
        {&angle, "100", "90", 90, 10},    {&angle, "-100", "-90", -90, 10},
        {&angle, "-30", "-30", -30, 10},  {&angle, "+30", "+30", 30, 10}, // in range: left as typed
        {&radius, "500", "200", 30, 200}, {&radius, "0", "1", 30, 1},
        {&radius, "37", "37", 30, 37},
    };
    for (const Case& c : cases) {
        type(*c.box, QString::fromLatin1(c.typed));
        EXPECT_EQ(c.box->text(), c.shown) << c.typed;
        EXPECT_EQ(angle.value(), c.angle) << c.typed;
        EXPECT_EQ(radius.value(), c.radius) << c.typed;
        EXPECT_EQ(handOvers.last()(photo, 1), blurred(photo, c.radius, c.angle)) << c.typed;
    }
}

TEST_F(MotionBlurWindow, TextThatIsNoNumberGivesWayToTheValue) {
    type(angle, "45");
    const std::size_t handed = handOvers.count();
    QTest::keyClicks(&angle, "ab");
    EXPECT_EQ(angle.text(), "45") << "letters are refused";
    // A lone minus sign leaves the value at 45, and the focus-out below restores the text.
    type(angle, "-");
    EXPECT_EQ(angle.value(), 45);
    QFocusEvent leave(QEvent::FocusOut, Qt::TabFocusReason);
    QApplication::sendEvent(&angle, &leave);
    EXPECT_EQ(angle.text(), "45") << "the box shows the value again";
    EXPECT_EQ(handOvers.count(), handed) << "nothing changed";
}

TEST_F(MotionBlurWindow, VerticalAnglesAgreeAndOppositeAnglesMirror) {
    radius.setValue(6);
    angle.setValue(90);
    const Bitmap32 up = handOvers.last()(photo, 1);
    angle.setValue(-90);
    EXPECT_EQ(handOvers.last()(photo, 1), up) << "-90 and 90 both blur a column";

    Bitmap32 mirrored(photo.Width(), photo.Height());
    const int w = photo.Width();
    for (int y = 0; y < photo.Height(); ++y)
        for (int x = 0; x < w; ++x) mirrored.SetPixel(w - 1 - x, y, photo.Pixel(x, y));
    angle.setValue(30);
    const Bitmap32 rising = handOvers.last()(photo, 1);
    angle.setValue(-30);
    const Bitmap32 falling = handOvers.last()(mirrored, 1);
    // Blurring the left-right mirror of the photo at -30 must give the mirror of the blur at 30,
    // pixel for pixel.
    for (int y = 0; y < photo.Height(); ++y)
        for (int x = 0; x < w; ++x)
            ASSERT_EQ(rising.Pixel(x, y), falling.Pixel(w - 1 - x, y)) << x << "," << y;
}

} // namespace
} // namespace ornell
