/*
 * Checks PicResizeModel, which loads a picture, suggests a new size, rotates and resizes it, and
 * the PicResizeDialog built on it, which adds size boxes, a hint, a zoomed preview and cropping. A
 * picture is too large when either side passes 1024, and loading one suggests a size with its
 * longer side at 1024 and the proportions kept. OK resizes and closes when the model can accept
 * the size. A resize beyond the working limit keeps the dialog open, suggests new boxes and names
 * the new size in the hint.
 */
#include "dialogs/PicResizeDialog.h"
#include "scene/CropFrame.h"
#include "scene/ImageObject.h"

#include "PhotoLike.h"

#include <QLabel>
#include <QSpinBox>
#include <gtest/gtest.h>

namespace ornell {
namespace {

// One picture size, with the boxes that loading it should suggest and whether it counts as too
// large.
struct BoxCase {
    int width, height;
    int boxWidth, boxHeight;
    bool tooLarge;
};

TEST(PicResizeModel, LoadSuggestsASizeInsideTheWorkingLimit) {
    // For 3000x2000, 2000 × 1024 / 3000 = 682.7, so 683; 100x5000 gives 20.48, so 20. 1025x200 is
    // too large by one pixel, and 800x600 is not too large yet is still offered 1024x768.
    for (const BoxCase& c :
         {BoxCase{3000, 2000, 1024, 683, true}, BoxCase{2000, 3000, 683, 1024, true},
          BoxCase{1025, 200, 1024, 200, true}, BoxCase{800, 600, 1024, 768, false},
          BoxCase{100, 5000, 20, 1024, true}}) {
        PicResizeModel model;
        model.load(Bitmap32(c.width, c.height));
        EXPECT_EQ(model.newWidth(), c.boxWidth) << c.width << "x" << c.height;
        EXPECT_EQ(model.newHeight(), c.boxHeight) << c.width << "x" << c.height;
        EXPECT_EQ(model.tooLarge(), c.tooLarge);
    }
}

TEST(PicResizeModel, OkShrinksATooLargePictureAndCloses) {
    PicResizeModel model;
    model.load(test::MakePhotoLike(3000, 2000));
    EXPECT_TRUE(model.ok());
    EXPECT_EQ(model.preview().Width(), 1024);
    EXPECT_EQ(model.preview().Height(), 683);
    EXPECT_FALSE(model.sizeChanged());
}

TEST(PicResizeModel, OkKeepsAFittingPictureUnlessTheBoxesChanged) {
    const Bitmap32 picture = test::MakePhotoLike(300, 200);
    PicResizeModel model;
    model.load(picture);
    model.setNewWidth(150); // the user types; the height follows
    EXPECT_EQ(model.newHeight(), 100);
    EXPECT_TRUE(model.ok());
    EXPECT_EQ(model.preview().Width(), 150);
    EXPECT_EQ(model.preview().Height(), 100);
}

TEST(PicResizeModel, ResizingBeyondTheLimitKeepsTheDialogOpenWithNewBoxes) {
    PicResizeModel model;
    model.load(test::MakePhotoLike(300, 200));
    model.setNewWidth(2000);
    // 2000 × 200 / 300 = 1333.3, so the height follows at 1333.
    EXPECT_EQ(model.newHeight(), 1333);
    // resize returns false yet leaves the preview at the new size; only the boxes fall back to a
    // suggestion.
    EXPECT_FALSE(model.resize());
    EXPECT_EQ(model.preview().Width(), 2000);
    EXPECT_EQ(model.preview().Height(), 1333);
    EXPECT_TRUE(model.tooLarge());
    EXPECT_EQ(model.newWidth(), 1024);
    EXPECT_EQ(model.newHeight(), 682) << "1024 × 1333 ÷ 2000 = 682.5, ties to even";
}

TEST(PicResizeModel, OkIsOfferedOnlyForASizeItAccepts) {
    struct Case {
        int width, height; // the picture
        int typedWidth;    // 0: the suggestion stands
        int limit;
        bool acceptable;
    };
    // kWorkingLimit rejects typed widths above 1024 (1600 and 2048 for 3000x2000, 1500 for
    // 800x600), while kFullSizeLimit takes 4000 for 5640x3172.
    for (const Case& c :
         {Case{3000, 2000, 0, kWorkingLimit, true}, Case{3000, 2000, 1600, kWorkingLimit, false},
          Case{3000, 2000, 2048, kWorkingLimit, false}, Case{3000, 2000, 1024, kWorkingLimit, true},
          Case{800, 600, 0, kWorkingLimit, true}, Case{800, 600, 1500, kWorkingLimit, false},
          Case{5640, 3172, 0, kFullSizeLimit, true}, Case{5640, 3172, 4000, kFullSizeLimit, true},
          Case{20000, 100, 0, kFullSizeLimit, true}}) {
        PicResizeModel model;
        model.setWorkingLimit(c.limit);
        model.load(Bitmap32(c.width, c.height));
        if (c.typedWidth) model.setNewWidth(c.typedWidth);
        const std::string name = std::to_string(c.width) + "x" + std::to_string(c.height) +
                                 " typed " + std::to_string(c.typedWidth);
        EXPECT_EQ(model.canAccept(), c.acceptable) << name;
        // What OK is offered for closes the dialog: it never asks again.
        if (c.acceptable && c.width * c.height <= 4'000'000) {
            EXPECT_TRUE(model.ok()) << name;
        }
    }
}

TEST(PicResizeModel, BoxesAreClampedAndFollowOnlyWithProportionsKept) {
    PicResizeModel model;
    model.load(Bitmap32(400, 200));
    // 5 is raised to the minimum 16. Later 99999 falls to the maximum 2048, and the width, 4096 by
    // proportion, is cut to 2048 as well.
    model.setNewWidth(5);
    EXPECT_EQ(model.newWidth(), 16);
    EXPECT_EQ(model.newHeight(), 16) << "8 is below the range";
    model.setNewHeight(99999);
    EXPECT_EQ(model.newHeight(), 2048);
    EXPECT_EQ(model.newWidth(), 2048);
    // With proportions off, each box clamps on its own and the other stays put.
    model.constrainProportions = false;
    model.setNewWidth(500);
    EXPECT_EQ(model.newHeight(), 2048);
    model.setNewHeight(-3);
    EXPECT_EQ(model.newHeight(), 16);
    EXPECT_EQ(model.newWidth(), 500);
}

TEST(PicResizeModel, RotatingTurnsThePictureAndSuggestsNewBoxes) {
    PicResizeModel model;
    Bitmap32 picture(1200, 800, 0xFF000000);
    picture.SetPixel(0, 0, 0xFFFF0000);
    model.load(picture);
    // true turns clockwise: the red top-left pixel ends at the top right of the 800x1200 result,
    // and the suggestion is worked out anew as 683x1024.
    model.rotate(true);
    EXPECT_EQ(model.preview().Width(), 800);
    EXPECT_EQ(model.preview().Height(), 1200);
    EXPECT_EQ(model.preview().Pixel(799, 0), 0xFFFF0000u) << "the top-left corner goes right";
    EXPECT_EQ(model.newWidth(), 683);
    EXPECT_EQ(model.newHeight(), 1024);

    PicResizeModel empty;
    empty.rotate(false);
    EXPECT_TRUE(empty.preview().Empty());
}

TEST(PicResizeModel, PreviewZoomFitsLargePicturesOnly) {
    // Arguments read as picture size, area size and zoom in percent. A picture that fits keeps its
    // zoom of 73, and one twice the area's width or height gets 50. A picture 100000 wide gets 5
    // although its fit is under 1.
    EXPECT_EQ(fitPreviewZoom(400, 300, 841, 390, 73), 73);
    EXPECT_EQ(fitPreviewZoom(1682, 390, 841, 390, 100), 50);
    EXPECT_EQ(fitPreviewZoom(841, 780, 841, 390, 100), 50);
    EXPECT_EQ(fitPreviewZoom(100000, 10, 841, 390, 100), 5);
}

TEST(PicResizeDialog, ShowsTheTooLargeHintAndClosesWithTheShrunkPicture) {
    PicResizeDialog dialog;
    EXPECT_FALSE(dialog.hint().contains("%s"));
    dialog.load(test::MakePhotoLike(3000, 2000));
    EXPECT_TRUE(dialog.hint().contains("too large(3000x2000)")) << dialog.hint().toStdString();
    EXPECT_EQ(dialog.newWidth(), 1024);
    EXPECT_EQ(dialog.newHeight(), 683);
    EXPECT_LT(dialog.zoom(), 1.0);
    dialog.accept();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(dialog.previewBitmap().Width(), 1024);
    EXPECT_EQ(dialog.previewBitmap().Height(), 683);
}

TEST(PicResizeDialog, StaysOpenWhileThePictureIsTooLarge) {
    PicResizeDialog dialog;
    dialog.load(test::MakePhotoLike(300, 200));
    // setBoxes enters 2000x1333 at once. resizePicture fails, so the dialog stays open with the
    // boxes cut back to 1024x682.
    dialog.setBoxes(2000, 1333);
    dialog.resizePicture();
    EXPECT_NE(dialog.result(), QDialog::Accepted);
    EXPECT_TRUE(dialog.hint().contains("too large(2000x1333)")) << dialog.hint().toStdString();
    EXPECT_EQ(dialog.newWidth(), 1024);
    EXPECT_EQ(dialog.newHeight(), 682);
    dialog.findChild<QSpinBox*>("widthBox")->setValue(500);
    dialog.accept();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(dialog.previewBitmap().Width(), 500);
}

TEST(PicResizeDialog, TypedValuesDriveTheOtherBox) {
    PicResizeDialog dialog;
    dialog.load(Bitmap32(1200, 800, 0xFF808080));
    auto* widthBox = dialog.findChild<QSpinBox*>("widthBox");
    auto* heightBox = dialog.findChild<QSpinBox*>("heightBox");
    ASSERT_TRUE(widthBox && heightBox);
    widthBox->setValue(600);
    EXPECT_EQ(heightBox->value(), 400);
    // Rotating replaces the typed 600x400 with a fresh suggestion. The preview is 800 wide because
    // it was rotated from 1200x800, not resized by the boxes.
    dialog.rotate(true);
    EXPECT_EQ(widthBox->value(), 683);
    EXPECT_EQ(heightBox->value(), 1024);
    EXPECT_EQ(dialog.previewBitmap().Width(), 800);
}

TEST(PicResizeDialog, CropAtTheFirstFrameKeepsTheTopLeftQuarter) {
    const Bitmap32 picture = test::MakePhotoLike(400, 300);
    PicResizeDialog dialog;
    dialog.load(picture);
    dialog.startCrop();
    ASSERT_TRUE(dialog.isCropping());
    // The first frame covers the top-left quarter: half of 400 by half of 300.
    EXPECT_EQ(dialog.cropFrame()->frameRect().size(), QSizeF(200, 150));
    dialog.cropNow();
    EXPECT_FALSE(dialog.isCropping());
    ASSERT_EQ(dialog.previewBitmap().Width(), 200);
    ASSERT_EQ(dialog.previewBitmap().Height(), 150);
    for (const auto& [x, y] : {std::pair{0, 0}, {199, 149}, {57, 93}})
        EXPECT_EQ(dialog.previewBitmap().Pixel(x, y), picture.Pixel(x, y));
}

TEST(PicResizeDialog, ASecondCropOrCancelTakesTheFrameAwayAndKeepsThePicture) {
    const Bitmap32 picture = test::MakePhotoLike(400, 300);
    PicResizeDialog dialog;
    dialog.load(picture);
    dialog.startCrop();
    // A second startCrop toggles the frame off, as cancelCrop does, and cropNow without a frame
    // leaves the picture as it was.
    dialog.startCrop();
    EXPECT_FALSE(dialog.isCropping());
    dialog.startCrop();
    dialog.cancelCrop();
    EXPECT_FALSE(dialog.isCropping());
    dialog.cropNow();
    EXPECT_EQ(dialog.previewBitmap(), picture);
}

} // namespace
} // namespace ornell
