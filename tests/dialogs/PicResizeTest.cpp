#include "dialogs/PicResize.h"
#include "scene/CropFrame.h"
#include "scene/ImageObject.h"

#include "PhotoLike.h"

#include <QLabel>
#include <QSpinBox>
#include <gtest/gtest.h>

namespace ornell {
namespace {

struct BoxCase {
    int width, height;
    int boxWidth, boxHeight;
    bool tooLarge;
};

TEST(PicResizeModel, LoadSuggestsASizeInsideTheWorkingLimit) {
    for (const BoxCase& c :
         {BoxCase{3000, 2000, 1024, 683, true}, BoxCase{2000, 3000, 683, 1024, true},
          BoxCase{1025, 200, 1024, 200, true}, BoxCase{800, 600, 1024, 768, false},
          BoxCase{100, 5000, 20, 1024, true}}) {
        PicResizeModel model;
        model.Load(Bitmap32(c.width, c.height));
        EXPECT_EQ(model.NewWidth(), c.boxWidth) << c.width << "x" << c.height;
        EXPECT_EQ(model.NewHeight(), c.boxHeight) << c.width << "x" << c.height;
        EXPECT_EQ(model.TooLarge(), c.tooLarge);
    }
}

TEST(PicResizeModel, OkShrinksATooLargePictureAndCloses) {
    PicResizeModel model;
    model.Load(test::MakePhotoLike(3000, 2000));
    EXPECT_TRUE(model.Ok());
    EXPECT_EQ(model.Preview().Width(), 1024);
    EXPECT_EQ(model.Preview().Height(), 683);
    EXPECT_FALSE(model.SizeChanged());
}

TEST(PicResizeModel, OkKeepsAFittingPictureUnlessTheBoxesChanged) {
    const Bitmap32 picture = test::MakePhotoLike(300, 200);
    PicResizeModel model;
    model.Load(picture);
    model.SetNewWidth(150); // the user types; the height follows
    EXPECT_EQ(model.NewHeight(), 100);
    EXPECT_TRUE(model.Ok());
    EXPECT_EQ(model.Preview().Width(), 150);
    EXPECT_EQ(model.Preview().Height(), 100);
}

TEST(PicResizeModel, ResizingBeyondTheLimitKeepsTheDialogOpenWithNewBoxes) {
    PicResizeModel model;
    model.Load(test::MakePhotoLike(300, 200));
    model.SetNewWidth(2000);
    EXPECT_EQ(model.NewHeight(), 1333);
    EXPECT_FALSE(model.Resize());
    EXPECT_EQ(model.Preview().Width(), 2000);
    EXPECT_EQ(model.Preview().Height(), 1333);
    EXPECT_TRUE(model.TooLarge());
    EXPECT_EQ(model.NewWidth(), 1024);
    EXPECT_EQ(model.NewHeight(), 682) << "1024 × 1333 ÷ 2000 = 682.5, ties to even";
}

TEST(PicResizeModel, BoxesAreClampedAndFollowOnlyWithProportionsKept) {
    PicResizeModel model;
    model.Load(Bitmap32(400, 200));
    model.SetNewWidth(5);
    EXPECT_EQ(model.NewWidth(), 16);
    EXPECT_EQ(model.NewHeight(), 16) << "8 is below the range";
    model.SetNewHeight(99999);
    EXPECT_EQ(model.NewHeight(), 2048);
    EXPECT_EQ(model.NewWidth(), 2048);
    model.constrainProportions = false;
    model.SetNewWidth(500);
    EXPECT_EQ(model.NewHeight(), 2048);
    model.SetNewHeight(-3);
    EXPECT_EQ(model.NewHeight(), 16);
    EXPECT_EQ(model.NewWidth(), 500);
}

TEST(PicResizeModel, RotatingTurnsThePictureAndSuggestsNewBoxes) {
    PicResizeModel model;
    Bitmap32 picture(1200, 800, 0xFF000000);
    picture.SetPixel(0, 0, 0xFFFF0000);
    model.Load(picture);
    model.Rotate(true);
    EXPECT_EQ(model.Preview().Width(), 800);
    EXPECT_EQ(model.Preview().Height(), 1200);
    EXPECT_EQ(model.Preview().Pixel(799, 0), 0xFFFF0000u) << "the top-left corner goes right";
    EXPECT_EQ(model.NewWidth(), 683);
    EXPECT_EQ(model.NewHeight(), 1024);

    PicResizeModel empty;
    empty.Rotate(false);
    EXPECT_TRUE(empty.Preview().Empty());
}

TEST(PicResizeModel, PreviewZoomFitsLargePicturesOnly) {
    EXPECT_EQ(FitPreviewZoom(400, 300, 841, 390, 73), 73);
    EXPECT_EQ(FitPreviewZoom(1682, 390, 841, 390, 100), 50);
    EXPECT_EQ(FitPreviewZoom(841, 780, 841, 390, 100), 50);
    EXPECT_EQ(FitPreviewZoom(100000, 10, 841, 390, 100), 5);
}

TEST(PicResizeDialog, ShowsTheTooLargeHintAndClosesWithTheShrunkPicture) {
    PicResizeDialog dialog;
    EXPECT_FALSE(dialog.Hint().contains("%s"));
    dialog.Load(test::MakePhotoLike(3000, 2000));
    EXPECT_TRUE(dialog.Hint().contains("too large(3000x2000)")) << dialog.Hint().toStdString();
    EXPECT_EQ(dialog.edtNewWidth->value(), 1024);
    EXPECT_EQ(dialog.edtNewHeight->value(), 683);
    EXPECT_LT(dialog.Zoom(), 1.0);
    dialog.btnOKClick();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(dialog.PreviewBitmap().Width(), 1024);
    EXPECT_EQ(dialog.PreviewBitmap().Height(), 683);
}

TEST(PicResizeDialog, TypedValuesDriveTheOtherBox) {
    PicResizeDialog dialog;
    dialog.Load(Bitmap32(1200, 800, 0xFF808080));
    dialog.edtNewWidth->setValue(600);
    EXPECT_EQ(dialog.edtNewHeight->value(), 400);
    dialog.btnRotateClick(true);
    EXPECT_EQ(dialog.edtNewWidth->value(), 683);
    EXPECT_EQ(dialog.edtNewHeight->value(), 1024);
    EXPECT_EQ(dialog.PreviewBitmap().Width(), 800);
}

TEST(PicResizeDialog, CropAtTheFirstFrameKeepsTheTopLeftQuarter) {
    const Bitmap32 picture = test::MakePhotoLike(400, 300);
    PicResizeDialog dialog;
    dialog.Load(picture);
    dialog.btnCropImageClick();
    ASSERT_TRUE(dialog.Cropping());
    EXPECT_EQ(dialog.cropFrame()->FrameRect().size(), QSizeF(200, 150));
    dialog.btnCropNowClick();
    EXPECT_FALSE(dialog.Cropping());
    ASSERT_EQ(dialog.PreviewBitmap().Width(), 200);
    ASSERT_EQ(dialog.PreviewBitmap().Height(), 150);
    for (const auto& [x, y] : {std::pair{0, 0}, {199, 149}, {57, 93}})
        EXPECT_EQ(dialog.PreviewBitmap().Pixel(x, y), picture.Pixel(x, y));
}

} // namespace
} // namespace ornell
