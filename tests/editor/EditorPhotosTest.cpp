// The editor on real photos: full-size pictures, fitting and zooming, the question before
// unsaved changes are lost, undo and redo, saving back to the photo with its camera data.
#include "EditorTesting.h"

#include "dialogs/PicResizeDialog.h"
#include "editor/EditorDocument.h"
#include "editor/EditorSettings.h"
#include "editor/PictureHistory.h"
#include "raster/ImageIO.h"
#include "raster/Rotate.h"
#include "rasterqt/PictureFormats.h"
#include "scene/DesignView.h"
#include "scene/ImageObject.h"

#include "CameraTags.h"
#include "PhotoLike.h"
#include "TempDir.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QMessageBox>
#include <QScrollBar>
#include <QTest>
#include <QWheelEvent>
#include <cmath>
#include <filesystem>
#include <gtest/gtest.h>

namespace ornell {
namespace {

using test::markedPicture;
using test::OnEveryModal;
using test::OnNextModal;
using test::showEditor;
using test::TempDir;
using test::waitForWork;

QString qpath(const std::string& path) {
    return QString::fromStdString(path);
}

Bitmap32 readBack(const std::string& path) {
    auto picture = LoadAnyPicture(path);
    // EXPECT rather than ASSERT, since gtest's ASSERT macros can only return from functions
    // returning void.
    EXPECT_TRUE(picture) << path;
    // A failed read returns an empty bitmap, so the caller's comparison fails instead of
    // dereferencing an empty result.
    return picture ? std::move(*picture) : Bitmap32();
}

// Answers the question about unsaved changes with `choice`, and any later question with OK.
OnEveryModal answering(QMessageBox::StandardButton choice, bool& asked) {
    return OnEveryModal([choice, &asked](QWidget* modal) {
        auto* box = qobject_cast<QMessageBox*>(modal);
        if (!box) {
            // Dialogs other than message boxes, such as the background dialog of a new picture,
            // are accepted with their defaults.
            static_cast<QDialog*>(modal)->accept();
            return;
        }
        QAbstractButton* button = box->button(choice);
        // Only a box offering `choice` counts as the unsaved-changes question; once set, `asked`
        // stays true through later boxes.
        asked = asked || button;
        // Boxes without `choice`, such as a later notice, are answered with OK if they have it.
        if (!button) button = box->button(QMessageBox::Ok);
        if (!button) {
            // A box with neither button fails the test and is closed so the test cannot hang on
            // it.
            ADD_FAILURE() << "unexpected: " << box->text().toStdString();
            box->close();
            return;
        }
        button->click();
    });
}

// Opens a file as the user does, by dropping it, and waits for the picture.
void dropFile(EditorWindow& editor, const std::string& path) {
    editor.openDroppedFiles({qpath(path)});
    waitForWork(editor);
    waitForWork(editor);
}

TEST(EditorFullSize, KeepFullSizeOpensALargePhotoAsItIsFittedToTheView) {
    TempDir folder;
    setAlwaysKeepFullSize(false);
    const auto editor = showEditor();
    const Bitmap32 photo = test::MakePhotoLike(5640, 3172);
    // 5640 × 3172 is far over the 1024 width limit, so the drop brings up the resize dialog.
    SaveAnyPicture(folder / "wide.bmp", photo);
    {
        const OnNextModal keep([](QWidget* modal) {
            auto* dialog = dynamic_cast<PicResizeDialog*>(modal);
            ASSERT_NE(dialog, nullptr);
            // Keeping full size bypasses the resize, so the picture must arrive pixel for pixel.
            dialog->keepFullSize();
        });
        dropFile(*editor, folder / "wide.bmp");
    }
    EXPECT_EQ(editor->document().picture(), photo) << "not a pixel changed";
    EXPECT_EQ(editor->document().filePath(), qpath(folder / "wide.bmp"));
    const QSize view = editor->designView().viewport()->size();
    EXPECT_LT(editor->zoom(), 1);
    // The fitted zoom must keep both edges inside the viewport, and a large photo gives a zoom
    // under 1.
    EXPECT_LE(5640 * editor->zoom(), view.width());
    EXPECT_LE(3172 * editor->zoom(), view.height());
    EXPECT_EQ(editor->designView().horizontalScrollBar()->maximum(), 0) << "fitted: no scrolling";
    EXPECT_EQ(editor->designView().verticalScrollBar()->maximum(), 0);

    // Zoomed in on a detail, the view scrolls over the picture and keeps the detail in place.
    const QPoint detail(view.width() / 3, view.height() / 3);
    // The picture coordinate under the detail point, in the picture object's own coordinates.
    const QPointF before =
        editor->document().pictureObject().mapFromScene(editor->designView().mapToScene(detail));
    editor->setZoomAt(4, detail);
    EXPECT_DOUBLE_EQ(editor->zoom(), 4);
    // At zoom 4 the picture spans 22560 view pixels, so any viewport under 5640 wide leaves more
    // than 16920 to scroll.
    EXPECT_GT(editor->designView().horizontalScrollBar()->maximum(), 5640 * 3);
    const QPointF after =
        editor->document().pictureObject().mapFromScene(editor->designView().mapToScene(detail));
    // Zooming about the detail must scroll so that the same picture point, within half a pixel,
    // stays under it.
    EXPECT_NEAR(after.x(), before.x(), 0.5);
    EXPECT_NEAR(after.y(), before.y(), 0.5);
}

TEST(EditorFullSize, AlwaysKeepFullSizeIsRememberedAndAsksNoMore) {
    TempDir folder;
    // The full-size choice is a setting that outlives the editor, so tests reset it before and
    // after to stay independent.
    setAlwaysKeepFullSize(false);
    SaveAnyPicture(folder / "wide.bmp", Bitmap32(1500, 1100, 0xFF405060));
    {
        const auto editor = showEditor();
        const OnNextModal keep([](QWidget* modal) {
            auto* dialog = dynamic_cast<PicResizeDialog*>(modal);
            ASSERT_NE(dialog, nullptr);
            // The checkbox is ticked before the keep button is clicked, so the choice is stored
            // when the dialog closes.
            dialog->findChild<QAbstractButton*>("alwaysFullSizeBox")->click();
            dialog->findChild<QAbstractButton*>("keepFullSizeButton")->click();
        });
        dropFile(*editor, folder / "wide.bmp");
        EXPECT_EQ(editor->document().picture().Width(), 1500);
    }
    // The setting is read after the first editor is gone, which shows it is remembered beyond one
    // window.
    EXPECT_TRUE(alwaysKeepFullSize());
    const auto editor = showEditor();
    bool dialogCame = false;
    const OnNextModal any([&](QWidget* modal) {
        dialogCame = true;
        modal->close();
    });
    dropFile(*editor, folder / "wide.bmp");
    // With the setting on, a picture over the limit opens at full size without any dialog.
    EXPECT_FALSE(dialogCame);
    EXPECT_EQ(editor->document().picture().Height(), 1100);
    setAlwaysKeepFullSize(false);
}

TEST(EditorFullSize, CancelOnAnEmptyEditorLeavesTheInvitationNotACanvas) {
    TempDir folder;
    setAlwaysKeepFullSize(false);
    SaveAnyPicture(folder / "wide.bmp", Bitmap32(2000, 900, 0xFF405060));
    const auto editor = showEditor();
    // An empty editor shows this placeholder instead of a canvas.
    EXPECT_EQ(editor->designView().placeholderText(), QStringLiteral("Open a picture…"));
    const OnNextModal cancel([](QWidget* modal) { static_cast<QDialog*>(modal)->reject(); });
    dropFile(*editor, folder / "wide.bmp");
    // The cancelled open must not leave behind a blank canvas: the document stays empty and the
    // placeholder is still shown.
    EXPECT_TRUE(editor->document().isEmpty());
    EXPECT_EQ(editor->designView().placeholderText(), QStringLiteral("Open a picture…"));
}

TEST(EditorUnsaved, ReplacingAnEditedPictureAsksFirst) {
    TempDir folder;
    SaveAnyPicture(folder / "other.png", markedPicture(20, 10, 0xFF00FF00));
    const Bitmap32 opened = markedPicture(12, 9, 0xFF203040);
    struct Case {
        const char* name;
        std::function<void(EditorWindow&)> replace;
    };
    // The three ways a picture can be replaced; each must ask the same question before going on.
    const Case replacements[] = {
        {"drop", [&](EditorWindow& e) { dropFile(e, folder / "other.png"); }},
        {"new",
         [&](EditorWindow& e) {
             // newPicture raises the background dialog after the question, which answering accepts
             // as it stands.
             e.newPicture();
             waitForWork(e);
         }},
        {"from outside",
         [&](EditorWindow& e) {
             e.setPictureFromOutside(Bitmap32(8, 8, 0));
             waitForWork(e);
         }},
    };
    for (const Case& c : replacements) {
        SCOPED_TRACE(c.name);
        const auto editor = showEditor();
        editor->document().loadNewPicture(opened);
        editor->invert();
        waitForWork(*editor);
        const Bitmap32 edited = editor->document().picture();
        // The history length before the replacement, so Cancel can be shown to add no step.
        const std::size_t steps = editor->document().history().count();
        {
            bool asked = false;
            const auto cancel = answering(QMessageBox::Cancel, asked);
            c.replace(*editor);
            EXPECT_TRUE(asked);
        }
        EXPECT_EQ(editor->document().picture(), edited) << "Cancel keeps everything";
        EXPECT_EQ(editor->document().history().count(), steps);
        EXPECT_TRUE(editor->document().hasUnsavedChanges());
        {
            bool asked = false;
            const auto discard = answering(QMessageBox::Discard, asked);
            c.replace(*editor);
            EXPECT_TRUE(asked);
        }
        // Discard lets the replacement go ahead, and the replaced picture stays reachable through
        // undo.
        EXPECT_NE(editor->document().picture(), edited) << "Discard goes on";
        editor->undo();
        waitForWork(*editor);
        EXPECT_EQ(editor->document().picture(), edited)
            << "the picture that went comes back whole with undo";
    }
}

TEST(EditorUnsaved, SaveWritesTheOpenedFileBeforeTheNextOneOpens) {
    TempDir folder;
    const Bitmap32 first = markedPicture(12, 9, 0xFF203040);
    const Bitmap32 second = markedPicture(20, 10, 0xFF00FF00);
    SaveAnyPicture(folder / "first.png", first);
    SaveAnyPicture(folder / "second.png", second);
    const auto editor = showEditor();
    dropFile(*editor, folder / "first.png");
    // A leading '*' in the title marks unsaved changes; a freshly opened file has none.
    EXPECT_FALSE(editor->windowTitle().startsWith('*'));
    EXPECT_TRUE(editor->windowTitle().contains("first.png"));
    editor->invert();
    waitForWork(*editor);
    EXPECT_TRUE(editor->windowTitle().startsWith('*')) << editor->windowTitle().toStdString();
    const Bitmap32 inverted = editor->document().picture();
    {
        bool asked = false;
        const auto save = answering(QMessageBox::Save, asked);
        dropFile(*editor, folder / "second.png");
        EXPECT_TRUE(asked);
    }
    // Answering Save writes the edit back to first.png before second.png is opened.
    EXPECT_EQ(readBack(folder / "first.png"), inverted) << "saved where it came from";
    EXPECT_EQ(editor->document().picture(), second);
    EXPECT_TRUE(editor->windowTitle().contains("second.png"));
}

TEST(EditorHistory, UndoAndRedoRoundTripsAreBitExact) {
    const auto editor = showEditor();
    // 37 × 23 is not square, so rotation also swaps the size, and one pixel is set to a value
    // different from its neighbours.
    Bitmap32 start = test::MakePhotoLike(37, 23);
    start.SetPixel(3, 4, 0x4080C0FF);
    editor->document().loadNewPicture(start);
    std::vector<Bitmap32> states{start};
    for (const auto& step : {std::function<void()>([&] { editor->invert(); }),
                             std::function<void()>([&] { editor->rotateRight(); }),
                             std::function<void()>([&] { editor->flipHorizontal(); })}) {
        step();
        waitForWork(*editor);
        states.push_back(editor->document().picture());
    }
    // Undo walks back from the last state: with four states it compares against states 2, 1 and 0.
    for (std::size_t i = states.size() - 1; i > 0; --i) {
        ASSERT_TRUE(editor->undoAction()->isEnabled());
        editor->undo();
        waitForWork(*editor);
        EXPECT_EQ(editor->document().picture(), states[i - 1]) << "undo to " << i - 1;
    }
    // After every step is undone there is nothing left to undo, and redo must then replay every
    // state in order.
    EXPECT_FALSE(editor->undoAction()->isEnabled());
    for (std::size_t i = 1; i < states.size(); ++i) {
        ASSERT_TRUE(editor->redoAction()->isEnabled());
        editor->redo();
        waitForWork(*editor);
        EXPECT_EQ(editor->document().picture(), states[i]) << "redo to " << i;
    }
    EXPECT_FALSE(editor->redoAction()->isEnabled());
    // Both common redo shortcuts are bound to the same action.
    EXPECT_TRUE(editor->redoAction()->shortcuts().contains(QKeySequence("Ctrl+Y")));
    EXPECT_TRUE(editor->redoAction()->shortcuts().contains(QKeySequence("Ctrl+Shift+Z")));
}

TEST(EditorSave, SaveWritesBackToThePhotoKeepingItsCameraDataUpright) {
    TempDir folder;
    Bitmap32 sideways = test::MakePhotoLike(80, 60);
    // A 10 × 10 red block in the top-left corner of the stored picture shows where the rotation
    // puts it.
    sideways.FillRect({0, 0, 10, 10}, 0xFFFF0000);
    const std::string photo = folder / "camera.jpg";
    WriteFileAtomically(photo, EncodeJPEG(sideways, 95));
    // The camera tags include an orientation, so the 80 × 60 stored picture opens upright as 60 ×
    // 80.
    test::TagLikeACamera(photo);
    const auto editor = showEditor();
    dropFile(*editor, photo);
    ASSERT_EQ(editor->document().picture().Width(), 60) << "opened upright";
    editor->invert();
    waitForWork(*editor);
    bool askedToReplace = false;
    {
        const OnEveryModal ok([&](QWidget* modal) {
            if (auto* box = qobject_cast<QMessageBox*>(modal)) {
                // The question about replacing the photo must name the file it would overwrite.
                askedToReplace = box->text().contains("camera.jpg");
                box->button(QMessageBox::Ok)->click();
            }
        });
        editor->save();
        waitForWork(*editor);
    }
    EXPECT_TRUE(askedToReplace);
    EXPECT_FALSE(editor->document().hasUnsavedChanges());
    const Bitmap32 saved = readBack(photo);
    EXPECT_EQ(saved.Width(), 60);
    EXPECT_EQ(saved.Height(), 80);
    // The red block of the stored top-left corner ends near the top-right of the upright picture,
    // and inverting removes most of its red.
    EXPECT_LT(RedComponent(saved.Pixel(55, 4)), 60) << "the red corner, inverted";
    const auto image = Exiv2::ImageFactory::open(photo);
    image->readMetadata();
    // Saving writes the pixels upright and sets the orientation tag to 1, while the other camera
    // tags are carried over.
    for (const auto& [key, value] : std::vector<std::pair<std::string, std::string>>{
             {"Exif.Image.Make", "Quorvel"},
             {"Exif.Image.Model", "QV-7"},
             {"Exif.Photo.DateTimeOriginal", "2024:05:17 14:03:22"},
             {"Exif.GPSInfo.GPSLatitude", "48/1 51/1 2964/100"},
             {"Exif.Image.Orientation", "1"}})
        EXPECT_EQ(test::Tag(*image, key), value) << key;

    // A second save replaces the file without asking again.
    editor->invert();
    waitForWork(*editor);
    bool askedAgain = false;
    // Any dialog on the second save fails the test; it is closed so the test does not hang.
    const OnNextModal any([&](QWidget* modal) {
        askedAgain = true;
        modal->close();
    });
    editor->save();
    waitForWork(*editor);
    EXPECT_FALSE(askedAgain);
}

TEST(EditorZoom, StepsStayBetweenFiveAndEightHundredPercent) {
    const auto editor = showEditor();
    editor->document().loadNewPicture(markedPicture(50, 40, 0xFF808080));
    editor->zoomToActualSize();
    EXPECT_DOUBLE_EQ(editor->zoom(), 1);
    // 40 steps in are more than enough to reach the upper limit of 8, and 60 steps out reach the
    // lower limit of 0.05.
    for (int i = 0; i < 40; ++i) editor->zoomIn();
    EXPECT_DOUBLE_EQ(editor->zoom(), 8);
    for (int i = 0; i < 60; ++i) editor->zoomOut();
    EXPECT_DOUBLE_EQ(editor->zoom(), 0.05);
    // A zoom set directly is held to the same 8 at most.
    editor->setZoom(100);
    EXPECT_DOUBLE_EQ(editor->zoom(), 8);
    editor->fitToPage();
    // Fitting only shrinks: a 50 × 40 picture fits at any viewport this size without enlarging, so
    // the zoom stays 1.
    EXPECT_DOUBLE_EQ(editor->zoom(), 1) << "a small picture is not enlarged to fit";
    EXPECT_TRUE(editor->statusText().contains("50 x 40")) << editor->statusText().toStdString();
    EXPECT_TRUE(editor->statusText().contains("100%")) << editor->statusText().toStdString();
}

TEST(EditorZoom, CtrlWheelZoomsAroundThePointer) {
    const auto editor = showEditor();
    // Large enough that the view can scroll to keep any point under the pointer.
    editor->document().loadNewPicture(test::MakePhotoLike(2000, 1500));
    editor->zoomToActualSize();
    DesignView& view = editor->designView();
    // The pointer is placed off centre so that keeping its point in place needs scrolling, not
    // just zooming about the middle.
    const QPoint pointer(view.viewport()->width() / 2 + 60, view.viewport()->height() / 2 + 30);
    const QPointF under = editor->document().pictureObject().mapFromScene(view.mapToScene(pointer));
    // An angle delta of 240 is two wheel notches of 120 each, and the Control modifier turns the
    // wheel into zoom.
    QWheelEvent wheel(pointer, view.viewport()->mapToGlobal(pointer), QPoint(), QPoint(0, 240),
                      Qt::NoButton, Qt::ControlModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(view.viewport(), &wheel);
    EXPECT_DOUBLE_EQ(editor->zoom(), 2) << "two steps up from 100 %";
    const QPointF after = editor->document().pictureObject().mapFromScene(view.mapToScene(pointer));
    // Zooming about the pointer keeps the picture point under it, within half a pixel.
    EXPECT_NEAR(after.x(), under.x(), 0.5);
    EXPECT_NEAR(after.y(), under.y(), 0.5);
}

} // namespace
} // namespace ornell
