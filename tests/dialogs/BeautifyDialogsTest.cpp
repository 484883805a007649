/*
 * Drives the beautify dialogs through real mouse strokes on a shown window: the four effect
 * brushes, skin polish, skin whitening and image warp. kTools pairs each dialog factory with how
 * far from the stroke's line its changes may reach. Show fixes zoom and scroll so that picture
 * points map predictably into the viewport, and Stroke presses, moves in ten steps and releases.
 * The tests then check which pixels changed, each brush's starting state, the slider wiring, the
 * eraser and reset, whitening presets, and the warp's undo files and hold timer.
 */
#include "PhotoLike.h"
#include "dialogs/EffectBrushDialog.h"
#include "dialogs/ImageWarpDialog.h"
#include "dialogs/ParameterSlider.h"
#include "dialogs/PictureView.h"
#include "dialogs/SkinBrush.h"
#include "dialogs/SkinPolishDialog.h"
#include "dialogs/SkinWhiteningDialog.h"
#include "shell/Lang.h"

#include <QComboBox>
#include <QFileInfo>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QToolButton>
#include <cmath>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

namespace ornell {
namespace {

// A tool, the reach of its brush around the stroke's line as the window opens (radius plus
// half the soft edge, or half the warp's square), and whether it keeps the picture's alpha.
struct Tool {
    const char* name;
    std::function<std::unique_ptr<WorkspaceDialog>()> make;
    double reach;
};

// 20 is a 30-pixel brush's radius of 15 plus half its feather of 10, and scrawl's 7 is 10 / 2 + 4
// / 2. The warp's 50√2 ≈ 70.7 is half the diagonal of a 100-pixel square.
const Tool kTools[] = {
    {"soft focus", [] { return std::make_unique<EffectBrushDialog>(PaintKind::SoftFocus); }, 20},
    {"colour", [] { return std::make_unique<EffectBrushDialog>(PaintKind::Colour); }, 20},
    {"mosaic", [] { return std::make_unique<EffectBrushDialog>(PaintKind::Mosaic); }, 20},
    {"scrawl", [] { return std::make_unique<EffectBrushDialog>(PaintKind::Scrawl); }, 7},
    {"skin polish", [] { return std::make_unique<SkinPolishDialog>(); }, 7},
    {"skin whitening", [] { return std::make_unique<SkinWhiteningDialog>(); }, 12},
    {"image warp", [] { return std::make_unique<ImageWarpDialog>(); }, 50 * std::sqrt(2.0)},
};

// The photo with some transparency, which the brushes drop and the warp keeps.
Bitmap32 Photo() {
    Bitmap32 photo = test::MakePhotoLike(240, 180);
    // Alpha 0x40 on one pixel shows whether a tool keeps or drops the picture's transparency.
    photo.SetPixel(3, 3, 0x40102030);
    return photo;
}

// Shows the window at 100 %, scrolled to the top left.
void Show(WorkspaceDialog& tool) {
    // The window is waited on until exposed, so the view's geometry, and with it pictureToView, is
    // final before any stroke is placed.
    tool.resize(900, 700);
    tool.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&tool));
    tool.view()->setZoom(1);
    tool.view()->horizontalScrollBar()->setValue(0);
    tool.view()->verticalScrollBar()->setValue(0);
}

// A mouse stroke over the picture from `from` to `to` (picture points), in small steps.
void Stroke(WorkspaceDialog& tool, QPointF from, QPointF to) {
    QWidget* viewport = tool.view()->viewport();
    // Maps a picture point to viewport coordinates, rounded to whole points as QTest needs them.
    const auto at = [&](QPointF point) { return tool.view()->pictureToView(point).toPoint(); };
    QTest::mousePress(viewport, Qt::LeftButton, {}, at(from));
    // Moves at fractions i / 10 of the way, so the last move lands exactly on `to`.
    for (int i = 1; i <= 10; ++i) QTest::mouseMove(viewport, at(from + (to - from) * i / 10.0));
    QTest::mouseRelease(viewport, Qt::LeftButton, {}, at(to));
}

double DistanceToSegment(QPointF p, QPointF a, QPointF b) {
    const QPointF ab = b - a;
    // The projection parameter is clamped to 0..1, so a point beyond either end is measured to the
    // nearest endpoint.
    const double t =
        std::clamp(QPointF::dotProduct(p - a, ab) / QPointF::dotProduct(ab, ab), 0.0, 1.0);
    const QPointF d = p - (a + ab * t);
    return std::hypot(d.x(), d.y());
}

TEST(BeautifyDialogs, AStrokeChangesOnlyThePixelsUnderTheBrush) {
    for (const Tool& tool : kTools) {
        SCOPED_TRACE(tool.name);
        const std::unique_ptr<WorkspaceDialog> dialog = tool.make();
        dialog->load(Photo());
        Show(*dialog);
        const Bitmap32 before = dialog->workPicture();
        // Points ending in .5 are pixel centres. The segment checked below is shifted back by half
        // a pixel so that it lines up with whole pixel indices.
        const QPointF from(100.5, 90.5);
        const QPointF to(140.5, 100.5);
        Stroke(*dialog, from, to);
        const Bitmap32& after = dialog->workPicture();
        int changed = 0;
        for (int y = 0; y < after.Height(); ++y) {
            for (int x = 0; x < after.Width(); ++x) {
                if (after.Pixel(x, y) == before.Pixel(x, y)) continue;
                ++changed;
                ASSERT_LE(DistanceToSegment({x + 0.0, y + 0.0}, from - QPointF(0.5, 0.5),
                                            to - QPointF(0.5, 0.5)),
                          tool.reach + 1.5) // stamps sit on whole pixels near the line
                    << x << "," << y;
            }
        }
        // Requiring more than 50 changed pixels means a stroke that does nothing cannot pass.
        EXPECT_GT(changed, 50);
        dialog->reject();
        EXPECT_EQ(dialog->result(), QDialog::Rejected);
    }
}

TEST(BeautifyDialogs, TheBrushesTakeThePictureWithoutAlphaAndStartAsTheirKindSays) {
    const Bitmap32 photo = Photo();
    Bitmap32 opaque = photo;
    // The expected starting picture is the photo made opaque, since the brushes take the picture
    // without alpha.
    opaque.DropAlpha();
    const struct {
        PaintKind kind;
        bool startsChanged;
    } kinds[] = {{PaintKind::SoftFocus, true},
                 {PaintKind::Colour, true},
                 {PaintKind::Mosaic, false},
                 {PaintKind::Scrawl, false}};
    for (const auto& [kind, startsChanged] : kinds) {
        EffectBrushDialog dialog(kind);
        EXPECT_EQ(dialog.windowTitle(), lang(PaintKindTitle(kind)));
        dialog.load(photo);
        // startsChanged says whether the work picture already differs from the opaque photo right
        // after loading.
        EXPECT_EQ(dialog.workPicture() != opaque, startsChanged) << static_cast<int>(kind);
        // The one pixel made transparent must come back with full alpha.
        EXPECT_EQ(AlphaComponent(dialog.workPicture().Pixel(3, 3)), 255);
        EXPECT_EQ(dialog.findChild<QToolButton*>("colourButton") != nullptr,
                  kind == PaintKind::Scrawl);
        EXPECT_EQ(dialog.brush()->size(), kind == PaintKind::Scrawl ? 10 : 30);
        EXPECT_EQ(dialog.brush()->feather(), kind == PaintKind::Scrawl ? 4 : 10);
    }
}

TEST(BeautifyDialogs, SlidersEraserAndResetDriveTheBrush) {
    EffectBrushDialog dialog(PaintKind::Mosaic);
    dialog.load(Photo());
    Show(dialog);
    const Bitmap32 loaded = dialog.workPicture();
    auto* size = dialog.findChild<ParameterSlider*>("size");
    auto* feather = dialog.findChild<ParameterSlider*>("feather");
    ASSERT_NE(size, nullptr);
    ASSERT_NE(feather, nullptr);
    size->setValue(44);
    // Feather 0 gives a hard edge, which is what lets the eraser stroke below restore the loaded
    // picture exactly.
    feather->setValue(0);
    EXPECT_EQ(dialog.brush()->size(), 44);
    EXPECT_EQ(dialog.brush()->feather(), 0);
    EXPECT_EQ(dialog.view()->brushSize(), 44) << "the outline has the brush's size";

    Stroke(dialog, {60.5, 60.5}, {120.5, 60.5});
    EXPECT_NE(dialog.workPicture(), loaded);
    dialog.findChild<QToolButton*>("eraserButton")->click();
    EXPECT_EQ(dialog.brush()->mode(), BrushMode::Eraser);
    Stroke(dialog, {60.5, 60.5}, {120.5, 60.5});
    EXPECT_EQ(dialog.workPicture(), loaded) << "a hard eraser over the same line";

    // A zero-length stroke while erasing, then a real stroke with the brush, so the reset that
    // follows has both a changed picture and a changed mode to undo.
    Stroke(dialog, {30.5, 30.5}, {30.5, 30.5});
    dialog.findChild<QToolButton*>("brushButton")->click();
    Stroke(dialog, {30.5, 30.5}, {90.5, 130.5});
    dialog.findChild<QPushButton*>("resetButton")->click();
    EXPECT_EQ(dialog.workPicture(), loaded);
    EXPECT_EQ(dialog.brush()->mode(), BrushMode::Brush);
    // After reset the mask is all opaque black, the same size as the picture.
    EXPECT_EQ(dialog.brush()->mask(), Bitmap32(240, 180, 0xFF000000));
}

TEST(BeautifyDialogs, SkinPolishPressureIsTheBlursRadius) {
    SkinPolishDialog dialog;
    dialog.load(Photo());
    auto* polish = static_cast<SkinPolishBrush*>(dialog.brush());
    EXPECT_EQ(polish->amount(), SkinPolishDialog::kStartPressure);
    EXPECT_EQ(polish->size(), 10);
    // The pressure slider sets the polish brush's amount directly, with no scaling.
    dialog.findChild<ParameterSlider*>("pressure")->setValue(25);
    EXPECT_EQ(polish->amount(), 25);
}

TEST(BeautifyDialogs, AWhiteningPresetTintsThePictureAsLoadedAndColoursTheBrush) {
    SkinWhiteningDialog dialog;
    dialog.load(Photo());
    Show(dialog);
    // This stroke comes before the preset, and the preset must discard it.
    Stroke(dialog, {60.5, 60.5}, {120.5, 60.5});
    auto* preset = dialog.findChild<QToolButton*>("presetButton1");
    ASSERT_NE(preset, nullptr);
    preset->click();
    Bitmap32 expected = Photo();
    expected.DropAlpha();
    // The expected picture is the opaque photo tinted with the first preset, built independently
    // of the dialog.
    SoftLightTint(expected, SkinWhiteningDialog::kPresets[0]);
    EXPECT_EQ(dialog.workPicture(), expected) << "the strokes so far are gone";
    EXPECT_EQ(static_cast<SkinWhiteningBrush*>(dialog.brush())->colour(),
              SkinWhiteningDialog::kPresets[0]);
    EXPECT_EQ(dialog.brush()->base(), expected) << "the brush works on the tinted picture";
}

TEST(ImageWarpDialogTest, UndoTakesBackAStrokeAndTheUndoFilesGoWhenTheWindowCloses) {
    // Runs for OK and for Cancel, because the undo files must be removed either way.
    for (const bool confirm : {true, false}) {
        SCOPED_TRACE(confirm ? "OK" : "Cancel");
        ImageWarpDialog dialog;
        const Bitmap32 photo = Photo();
        dialog.load(photo);
        Show(dialog);
        auto* undo = dialog.findChild<QPushButton*>("undoButton");
        EXPECT_FALSE(undo->isEnabled());
        Stroke(dialog, {80.5, 80.5}, {120.5, 80.5});
        const Bitmap32 afterFirst = dialog.workPicture();
        Stroke(dialog, {150.5, 60.5}, {150.5, 120.5});
        EXPECT_TRUE(undo->isEnabled());
        // Two strokes have left one undo file each.
        const std::vector<QString> files = dialog.warp()->undoFiles();
        ASSERT_EQ(files.size(), 2u);
        undo->click();
        EXPECT_EQ(dialog.workPicture(), afterFirst);
        // Stroking again after an undo makes new files; these must exist while the window is open.
        Stroke(dialog, {150.5, 60.5}, {150.5, 120.5});
        const std::vector<QString> kept = dialog.warp()->undoFiles();
        for (const QString& file : kept) EXPECT_TRUE(QFileInfo::exists(file));

        dialog.findChild<QPushButton*>(confirm ? "okButton" : "cancelButton")->click();
        EXPECT_EQ(dialog.result(), confirm ? QDialog::Accepted : QDialog::Rejected);
        for (const QString& file : files) EXPECT_FALSE(QFileInfo::exists(file));
        for (const QString& file : kept) EXPECT_FALSE(QFileInfo::exists(file));
    }
}

TEST(ImageWarpDialogTest, ScaleResetAndTheHeldToolsTimer) {
    ImageWarpDialog dialog;
    const Bitmap32 photo = Photo();
    dialog.load(photo);
    Show(dialog);
    Stroke(dialog, {80.5, 80.5}, {120.5, 80.5});
    const Bitmap32 warped = dialog.workPicture();
    auto* scale = dialog.findChild<ParameterSlider*>("scale");
    // Scale 0 must change the picture, and scale 100 must give back the exact warped bits, so the
    // warp is kept and reapplied, not baked in.
    scale->setValue(0);
    EXPECT_EQ(dialog.warp()->scale(), 0);
    EXPECT_NE(dialog.workPicture(), warped);
    scale->setValue(100);
    EXPECT_EQ(dialog.workPicture(), warped) << "back at full scale";

    dialog.findChild<QPushButton*>("resetButton")->click();
    EXPECT_EQ(dialog.workPicture(), photo);
    EXPECT_EQ(scale->value(), 100);
    EXPECT_FALSE(dialog.warp()->canUndo());

    // Zoom in, held still: the picture keeps changing at the rate's pace.
    auto* tools = dialog.findChild<QComboBox*>("toolBox");
    // The combo's index is used as the WarpTool value.
    tools->setCurrentIndex(static_cast<int>(WarpTool::ZoomIn));
    EXPECT_EQ(dialog.warp()->brush().tool, WarpTool::ZoomIn);
    QWidget* viewport = dialog.view()->viewport();
    const QPoint middle = dialog.view()->pictureToView({120.5, 90.5}).toPoint();
    QTest::mousePress(viewport, Qt::LeftButton, {}, middle);
    EXPECT_EQ(dialog.workPicture(), photo) << "the press alone";
    // The press alone changes nothing, so any change here comes from the timer while the button is
    // held; the wait is capped at 2000 ms.
    EXPECT_TRUE(QTest::qWaitFor([&] { return dialog.workPicture() != photo; }, 2000));
    QTest::mouseRelease(viewport, Qt::LeftButton, {}, middle);
}

} // namespace
} // namespace ornell
