/*
 * Checks that renderImageFrame grows a picture by the frame width, centres it, and shapes the
 * outline by radii, corner style, dash pattern and a tiled picture fill. Checks that
 * ImageFrameDialog sends a preview on show and on each control change, draws once more on accept,
 * and switches to the picture fill when a new brush picture is set. The dialog's controls are
 * reached by their object names, so renaming them in the dialog breaks these tests.
 */
#include "dialogs/ImageFrameDialog.h"
#include "dialogs/ImageFrameRender.h"

#include <QComboBox>
#include <QRadioButton>
#include <QSpinBox>
#include <gtest/gtest.h>

namespace ornell {
namespace {

constexpr Color32 kPicture = 0xFF3366CC;
constexpr Color32 kRed = 0xFFFF0000;

FrameParameters redFrame(int width) {
    FrameParameters p;
    p.width = width;
    p.color = 0x00FF0000; // the frame is always painted opaque
    return p;
}

TEST(ImageFrameRender, GrowsThePictureByTheWidthAndCentresIt) {
    const Bitmap32 picture(400, 300, kPicture);
    const Bitmap32 framed = renderImageFrame(picture, redFrame(20));
    // A width of 20 adds 10 pixels on each side: 400 + 20 = 420 wide, with the picture spanning x
    // 10..409 and y 10..309.
    ASSERT_EQ(framed.Width(), 420);
    ASSERT_EQ(framed.Height(), 320);
    for (const auto& [x, y] : {std::pair{10, 10}, {409, 309}, {200, 160}})
        EXPECT_EQ(framed.Pixel(x, y), kPicture) << x << "," << y;
    // A 10-pixel frame on every side, right up to the picture.
    for (const auto& [x, y] :
         {std::pair{0, 0}, {9, 150}, {410, 150}, {419, 319}, {200, 0}, {200, 319}, {5, 5}})
        EXPECT_EQ(framed.Pixel(x, y), kRed) << x << "," << y;
}

// Radii of 100 exceed the half-sizes of the 120 × 100 result, so they are held to 60 and 50, which
// makes a full ellipse.
TEST(ImageFrameRender, LargeRadiiMakeAnEllipseWithTransparentCorners) {
    FrameParameters p = redFrame(20);
    p.radiusX = p.radiusY = 100;
    const Bitmap32 framed = renderImageFrame(Bitmap32(100, 80, kPicture), p);
    ASSERT_EQ(framed.Width(), 120);
    ASSERT_EQ(framed.Height(), 100);
    // The radii are limited to 60 and 50: the outline touches the middle of every edge
    // and leaves the corners empty, picture corners included.
    for (const auto& [x, y] : {std::pair{0, 0}, {119, 0}, {0, 99}, {119, 99}, {4, 4}})
        EXPECT_EQ(AlphaComponent(framed.Pixel(x, y)), 0) << x << "," << y;
    // Points two pixels in from the middle of each edge lie inside the ellipse's band of frame.
    for (const auto& [x, y] : {std::pair{60, 2}, {60, 97}, {2, 50}, {117, 50}})
        EXPECT_EQ(framed.Pixel(x, y), kRed) << x << "," << y;
    // (60, 50) is the centre of the result and so shows the picture.
    EXPECT_EQ(framed.Pixel(60, 50), kPicture);
}

// The four styles are taken as the first four values of CornerStyle; (1, 1) and (198, 148) sit in
// opposite corners of the 200 × 150 result.
TEST(ImageFrameRender, EveryCornerStyleCutsTheCornerButZeroRadiiKeepItSquare) {
    for (int style = 0; style < 4; ++style) {
        FrameParameters p = redFrame(10);
        p.corner = static_cast<CornerStyle>(style);
        p.radiusX = p.radiusY = 30;
        const Bitmap32 shaped = renderImageFrame(Bitmap32(190, 140, kPicture), p);
        EXPECT_EQ(AlphaComponent(shaped.Pixel(1, 1)), 0) << "style " << style;
        EXPECT_EQ(AlphaComponent(shaped.Pixel(198, 148)), 0) << "style " << style;
        EXPECT_EQ(shaped.Pixel(100, 2), kRed) << "style " << style;
        // With zero radii the corner pixel is painted, whatever the style.
        p.radiusX = p.radiusY = 0;
        EXPECT_EQ(renderImageFrame(Bitmap32(190, 140, kPicture), p).Pixel(1, 1), kRed)
            << "style " << style;
    }
}

// With a width of 20 the pattern is 60 painted and 20 empty; a few pixels around each boundary are
// left unchecked.
TEST(ImageFrameRender, DashesAlternateThreeWidthsOfPaintWithOneOfNothing) {
    FrameParameters p = redFrame(20);
    p.dash = FrameDash::Dash;
    const Bitmap32 framed = renderImageFrame(Bitmap32(400, 300, kPicture), p);
    // Along the top edge, from the top-left corner: 60 painted, 20 empty, 60 painted...
    const int y = 4;
    for (int x = 12; x < 58; ++x) EXPECT_EQ(framed.Pixel(x, y), kRed) << x;
    for (int x = 61; x < 79; ++x) EXPECT_EQ(AlphaComponent(framed.Pixel(x, y)), 0) << x;
    for (int x = 81; x < 139; ++x) EXPECT_EQ(framed.Pixel(x, y), kRed) << x;
    for (int x = 141; x < 159; ++x) EXPECT_EQ(AlphaComponent(framed.Pixel(x, y)), 0) << x;
}

// The brush is a 4 × 4 green tile with one blue pixel at its origin, and the tiling starts at the
// result's (0, 0): (4, 8) and (56, 0) have both coordinates divisible by 4 and show blue, (5, 8)
// shows green.
TEST(ImageFrameRender, APictureFillIsTiledFromTheTopLeftCorner) {
    FrameParameters p = redFrame(20);
    p.useImage = true;
    p.brush = Bitmap32(4, 4, 0xFF00FF00);
    p.brush.SetPixel(0, 0, 0xFF0000FF);
    const Bitmap32 framed = renderImageFrame(Bitmap32(40, 40, kPicture), p);
    EXPECT_EQ(framed.Pixel(4, 8), 0xFF0000FFu);
    EXPECT_EQ(framed.Pixel(5, 8), 0xFF00FF00u);
    EXPECT_EQ(framed.Pixel(56, 0), 0xFF0000FFu);
}

TEST(ImageFrameDialog, SendsEveryChangeAsAPreview) {
    ImageFrameDialog dialog;
    dialog.setSourceBitmap(Bitmap32(400, 300, kPicture));
    // Only the size of each preview is kept, which is enough to tell the frame width applied.
    std::vector<QSize> previews;
    QObject::connect(&dialog, &ImageFrameDialog::previewChanged,
                     [&](const Bitmap32& b) { previews.emplace_back(b.Width(), b.Height()); });
    auto* widthBox = dialog.findChild<QSpinBox*>("borderWidthBox");
    auto* dashes = dialog.findChild<QComboBox*>("dashStyleBox");
    ASSERT_TRUE(widthBox && dashes);
    EXPECT_TRUE(previews.empty()) << "nothing is drawn before the dialog shows";
    dialog.show();
    ASSERT_EQ(previews.size(), 1u);
    EXPECT_EQ(previews.back(), QSize(420, 320));
    widthBox->setValue(7);
    // An odd width of 7 still adds 7 in all: 400 + 7 = 407.
    EXPECT_EQ(previews.back(), QSize(407, 307));
    // The third entry of the dash box is the dotted pattern.
    dashes->setCurrentIndex(2);
    EXPECT_EQ(previews.size(), 3u);
    EXPECT_EQ(dialog.parameters().dash, FrameDash::Dot);
    dialog.accept();
    EXPECT_EQ(previews.size(), 4u) << "OK draws a last time";
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(dialog.resultBitmap().Width(), 407);
}

// The colour fill is the starting choice; setting a brush picture must move both the parameters
// and the radio button to the picture fill.
TEST(ImageFrameDialog, ANewFillPictureTurnsThePictureFillOn) {
    ImageFrameDialog dialog;
    dialog.setSourceBitmap(Bitmap32(10, 10, kPicture));
    auto* colour = dialog.findChild<QRadioButton*>("colourFillOption");
    ASSERT_NE(colour, nullptr);
    EXPECT_TRUE(colour->isChecked());
    EXPECT_FALSE(dialog.parameters().useImage);
    dialog.setBrushPicture(Bitmap32(2, 2, 0xFF00FF00));
    EXPECT_TRUE(dialog.parameters().useImage);
    EXPECT_FALSE(colour->isChecked());
    // The corner pixel of the result lies in the frame, so it shows the green brush.
    EXPECT_EQ(dialog.resultBitmap().Pixel(0, 0), 0xFF00FF00u);
}

} // namespace
} // namespace ornell
