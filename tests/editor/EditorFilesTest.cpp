/*
 * Tests for saving, closing, creating, opening and recovering pictures in the editor window, each
 * test driving one editor built by showEditor. Modal dialogs are answered by callbacks installed
 * ahead of the call that raises them: OnNextModal handles one dialog and CatchMessage records the
 * text of a message. Background work is finished with waitForWork before results are read, and
 * files go to a TempDir that is removed afterwards. Written files are checked by their content:
 * FormatOfContent reads the bytes, so a name cannot hide a wrong format.
 */
#include "ColourBlock.h"
#include "EditorTesting.h"

#include "dialogs/PicBackgroundDialog.h"
#include "dialogs/PicResizeDialog.h"
#include "editor/EditorDocument.h"
#include "editor/PictureFiles.h"
#include "editor/PictureHistory.h"
#include "raster/ImageIO.h"
#include "rasterqt/BitmapImage.h"
#include "scene/DesignView.h"
#include "scene/ImageObject.h"

#include "TempDir.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QTest>
#include <algorithm>
#include <filesystem>
#include <gtest/gtest.h>
#include <unistd.h>

namespace ornell {
namespace {

using test::CatchMessage;
using test::markedPicture;
using test::OnNextModal;
using test::showEditor;
using test::TempDir;
using test::waitForWork;

TEST(SaveNames, TheChosenTypeCompletesTheName) {
    struct Case {
        const char* name;
        int type;
        const char* expected;
    };
    for (const Case& c : {Case{"photo", 1, "photo.png"}, Case{"photo.bmp", 1, "photo.bmp.png"},
                          Case{"photo.PNG", 1, "photo.PNG"}, Case{"photo.jpg", 1, "photo.jpg"},
                          Case{"photo.jpeg", 2, "photo.jpeg"}, Case{"photo.JPEG", 2, "photo.JPEG"},
                          Case{"photo", 2, "photo.jpg"}, Case{"photo.png", 2, "photo.png"},
                          Case{"photo.bmp", 3, "photo.bmp"}, Case{"photo.BMP", 3, "photo.BMP"},
                          Case{"photo.gif", 3, "photo.gif.bmp"}, Case{"photo.jpg", 3, "photo.jpg"}})
        EXPECT_EQ(completeSaveName(c.name, c.type).toStdString(), c.expected)
            << c.name << " with type " << c.type;
}

TEST(EditorSave, WritesThePictureWithItsObjectsInTheFormatOfTheName) {
    TempDir folder;
    const auto editor = showEditor();
    editor->document().loadNewPicture(Bitmap32(40, 30, 0xFF0000FF));
    // The 4 × 4 block at (2, 2) covers pixels 2 to 5 on both axes, so (3, 3) must show the block
    // and (20, 20) the background.
    editor->document().addObject(test::colourBlock(4, 4, 0xFFFFFF00))->setPos(2, 2);
    struct Case {
        const char* name;
        int type;
        const char* written;
        PictureFormat format;
    };
    // The same editor saves all four cases in turn; the "b.bmp" case shows the written name, not
    // the typed one, decides the file that appears.
    for (const Case& c : {Case{"a", 1, "a.png", PictureFormat::PNG},
                          Case{"b.bmp", 1, "b.bmp.png", PictureFormat::PNG},
                          Case{"c.bmp", 3, "c.bmp", PictureFormat::BMP},
                          Case{"d.jpeg", 2, "d.jpeg", PictureFormat::JPEG}}) {
        editor->saveAs(QString::fromStdString(folder / c.name), c.type);
        waitForWork(*editor);
        const auto bytes = ReadFileBytes(folder / c.written, 1 << 20);
        ASSERT_TRUE(bytes) << c.written;
        // The format is read from the bytes, so the type chosen in the dialog decides the
        // encoding, not the extension.
        EXPECT_EQ(FormatOfContent(*bytes), c.format) << c.written;
    }
    const auto saved = LoadPicture(folder / "a.png");
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->Pixel(3, 3), 0xFFFFFF00u) << "the object is in the file";
    EXPECT_EQ(saved->Pixel(20, 20), 0xFF0000FFu);
    // Saving flattens the objects into the file only; the document keeps them as separate objects
    // and is marked saved.
    EXPECT_TRUE(editor->document().hasObjects()) << "and still an object";
    EXPECT_FALSE(editor->document().hasUnsavedChanges());
}

TEST(EditorSave, APictureWithoutObjectsIsWrittenExactly) {
    TempDir folder;
    const auto editor = showEditor();
    const Bitmap32 picture = markedPicture(16, 9, 0x33405060);
    editor->document().loadNewPicture(picture);
    editor->saveAs(QString::fromStdString(folder / "exact.png"), 1);
    waitForWork(*editor);
    const auto saved = LoadPicture(folder / "exact.png");
    ASSERT_TRUE(saved);
    // Whole-picture equality demands that every channel of every pixel comes back unchanged
    // through the PNG writer and reader.
    EXPECT_EQ(*saved, picture) << "half-transparent pixels keep their colour";
}

// A folder nobody may write in, the superuser included.
std::string readOnlyFolder(const TempDir& scratch) {
    // The superuser is not stopped by permission bits, so the scratch folder would stay writable
    // and a path under /proc/ is used instead.
    if (::geteuid() == 0) return "/proc/";
    std::filesystem::permissions(scratch.Path(), std::filesystem::perms::owner_read |
                                                     std::filesystem::perms::owner_exec);
    return scratch.Path();
}

TEST(EditorSave, AFailedSaveIsToldAndIsNotASave) {
    TempDir scratch;
    const std::string folder = readOnlyFolder(scratch);
    const auto editor = showEditor();
    editor->document().loadNewPicture(Bitmap32(40, 30, 0xFF0000FF));
    // Replacing the loaded picture gives the document unsaved changes, which the failed save must
    // leave in place.
    editor->document().replacePicture(Bitmap32(40, 30, 0xFF00FF00));
    const CatchMessage message;
    editor->saveAs(QString::fromStdString(folder + "a.png"), 1);
    waitForWork(*editor);
    // The message may come after the save work ends, so the test polls for up to five seconds.
    EXPECT_TRUE(QTest::qWaitFor([&] { return !message.text().isEmpty(); }, 5000));
    EXPECT_TRUE(message.text().contains(QString::fromStdString(folder + "a.png")))
        << message.text().toStdString();
    EXPECT_TRUE(editor->document().hasUnsavedChanges());
    EXPECT_FALSE(std::filesystem::exists(folder + "a.png"));
    // Write permission is restored so the TempDir can delete its folder; when running as superuser
    // the folder was never changed and this does nothing.
    std::filesystem::permissions(scratch.Path(), std::filesystem::perms::owner_all);
}

// Closes the editor, answering the question (if one comes) with `answer`; whether a
// question came and whether the window closed.
std::pair<bool, bool> closeAnswering(EditorWindow& editor, QMessageBox::StandardButton answer) {
    // Set only when a message box appears; any other modal is closed without counting as a
    // question.
    bool asked = false;
    const OnNextModal reply([&](QWidget* modal) {
        if (auto* box = qobject_cast<QMessageBox*>(modal)) {
            asked = true;
            box->button(answer)->click();
        } else {
            modal->close();
        }
    });
    // close() returns false when the window refused the close event, which is how a Cancel answer
    // shows up here.
    const bool closed = editor.close();
    // Lets events queued by the close, such as the answer to the question, run before the result
    // is returned.
    QApplication::processEvents();
    return {asked, closed};
}

TEST(EditorClose, AsksOnlyWhileThePictureHasUnsavedChanges) {
    {
        const auto editor = showEditor();
        EXPECT_EQ(closeAnswering(*editor, QMessageBox::Cancel), std::pair(false, true))
            << "no picture, no question";
    }
    {
        const auto editor = showEditor();
        editor->document().loadNewPicture(Bitmap32(10, 10, 0xFF000000));
        EXPECT_EQ(closeAnswering(*editor, QMessageBox::Cancel), std::pair(false, true))
            << "a picture as it was opened, no question";
    }
    TempDir folder;
    const auto editor = showEditor();
    editor->document().loadNewPicture(Bitmap32(10, 10, 0xFF000000));
    // Inverting is an edit, so from here a close must ask.
    editor->invert();
    waitForWork(*editor);
    EXPECT_EQ(closeAnswering(*editor, QMessageBox::Cancel), std::pair(true, false));
    EXPECT_TRUE(editor->isVisible());
    // With type 1 the name "saved" is completed to "saved.png"; a successful save clears the
    // unsaved state, so the next close goes through without a question.
    editor->saveAs(QString::fromStdString(folder / "saved"), 1);
    waitForWork(*editor);
    EXPECT_EQ(closeAnswering(*editor, QMessageBox::Cancel), std::pair(false, true))
        << "saved, no question";
}

TEST(EditorClose, ChangesAfterASaveAskAgainAndDiscardCloses) {
    TempDir folder;
    const auto editor = showEditor();
    editor->document().loadNewPicture(Bitmap32(10, 10, 0xFF000000));
    editor->saveAs(QString::fromStdString(folder / "saved"), 1);
    waitForWork(*editor);
    editor->invert();
    waitForWork(*editor);
    // The edit after the save makes the picture unsaved again, so Cancel keeps the window open.
    EXPECT_EQ(closeAnswering(*editor, QMessageBox::Cancel), std::pair(true, false));
    // The question waits for the answer; the window closes once it came.
    closeAnswering(*editor, QMessageBox::Discard);
    // The return of this second close is ignored; the test checks instead that the window
    // disappears within two seconds.
    EXPECT_TRUE(QTest::qWaitFor([&] { return !editor->isVisible(); }, 2000));
}

TEST(EditorNew, TheEmptyFillGivesAFullyTransparentPicture) {
    const auto editor = showEditor();
    const Bitmap32 original = markedPicture(20, 20, 0xFF808080);
    editor->document().loadNewPicture(original);
    // The checkpoint puts the loaded picture into history, and the test later expects it still
    // there after the new picture replaces it.
    editor->document().checkpoint();
    const OnNextModal choose([](QWidget* modal) {
        auto* dialog = dynamic_cast<PicBackgroundDialog*>(modal);
        ASSERT_NE(dialog, nullptr);
        BackgroundChoice choice = dialog->choice();
        // The dialog offers a colour fill by default; the test switches it to an empty fill and
        // accepts.
        EXPECT_EQ(choice.fill, BackgroundFill::Color);
        choice.fill = BackgroundFill::Empty;
        dialog->setChoice(choice);
        dialog->accept();
    });
    editor->newPicture();
    waitForWork(*editor);
    const Bitmap32& picture = editor->document().picture();
    const int expectedWidth =
        std::clamp(static_cast<int>(editor->designView().page()->width()) - 20, 32, 1024);
    EXPECT_EQ(picture.Width(), expectedWidth);
    ASSERT_FALSE(picture.Empty());
    EXPECT_TRUE(std::all_of(picture.Bits(), picture.Bits() + picture.PixelCount(),
                            [](Color32 c) { return AlphaComponent(c) == 0; }));
    // A new picture also becomes the document's original, the state it compares against.
    EXPECT_EQ(editor->document().original(), picture);
    EXPECT_EQ(editor->document().history().count(), 2u)
        << "the history survives, with the picture that went";
}

// A 4 × 2 GIF: a red pixel in the top-left corner, the rest #336699.
constexpr std::uint8_t kSmallGif[] = {
    0x47, 0x49, 0x46, 0x38, 0x39, 0x61, 0x04, 0x00, 0x02, 0x00, 0xf0, 0x00, 0x00, 0xff, 0x00,
    0x00, 0x33, 0x66, 0x99, 0x21, 0xf9, 0x04, 0x00, 0x00, 0x00, 0x00, 0x00, 0x2c, 0x00, 0x00,
    0x00, 0x00, 0x04, 0x00, 0x02, 0x00, 0x00, 0x02, 0x03, 0x44, 0x8e, 0x51, 0x00, 0x3b};

TEST(EditorOpen, ReadsEveryFormatTheEditorKnows) {
    TempDir folder;
    Bitmap32 picture(4, 2, 0xFF336699);
    picture.SetPixel(0, 0, 0xFFFF0000);
    SavePicture(folder / "p.png", picture);
    SavePicture(folder / "p.bmp", picture);
    // TIFF and ICO files are written through Qt's own image writers, since the project's save
    // functions are used only for PNG and BMP here.
    for (const char* format : {"tiff", "ico"})
        ASSERT_TRUE(ToQImage(picture).save(QString::fromStdString(folder / "p.") + format, format));
    WriteFileAtomically(folder / "p.gif", kSmallGif);
    // A PNG under a .jpg name must still load, so loading goes by the content and not by the
    // extension.
    std::filesystem::copy_file(folder / "p.png", folder / "png-named.jpg");
    for (const char* name : {"p.png", "p.bmp", "p.tiff", "p.gif", "p.ico", "png-named.jpg"}) {
        EXPECT_EQ(loadPictureFile(QString::fromStdString(folder / name)), picture) << name;
    }
    test::WriteText(folder / "junk.tif", "not a picture");
    // A missing file and a text file with a picture extension both have to throw
    // std::runtime_error rather than return an empty picture.
    for (const char* name : {"none.png", "junk.tif"}) {
        EXPECT_THROW(loadPictureFile(QString::fromStdString(folder / name)), std::runtime_error)
            << name;
    }
}

TEST(EditorOpen, ADroppedFileBecomesTheNewPictureAndOriginal) {
    TempDir folder;
    const auto editor = showEditor();
    editor->document().loadNewPicture(Bitmap32(10, 10, 0xFF000000));
    editor->document().checkpoint();
    // An object plus the checkpointed picture give the document something to lose, so the drop
    // asks and the callback answers Discard.
    editor->document().addObject(std::make_unique<ImageObject>());
    const Bitmap32 picture = markedPicture(24, 16, 0xFF336699);
    SavePicture(folder / "p.png", picture);
    const OnNextModal discard([](QWidget* modal) {
        qobject_cast<QMessageBox*>(modal)->button(QMessageBox::Discard)->click();
    });
    // Only the first dropped name is opened; the picture compared afterwards comes from p.png.
    editor->openDroppedFiles({QString::fromStdString(folder / "p.png"), "ignored.png"});
    waitForWork(*editor);
    waitForWork(*editor);
    EXPECT_EQ(editor->document().picture(), picture);
    EXPECT_EQ(editor->document().original(), picture);
    // The dropped picture replaces the objects as well as the picture, and a picture this small is
    // shown at actual size.
    EXPECT_FALSE(editor->document().hasObjects());
    EXPECT_EQ(editor->document().history().count(), 2u) << "with the picture that went";
    EXPECT_DOUBLE_EQ(editor->zoom(), 1.0);
}

// The first bytes of a JPEG file, cut inside its header.
std::string jpegCutInItsHeader(const TempDir& folder) {
    SaveJPEG(folder / "whole.jpg", markedPicture(64, 48, 0xFF336699));
    const auto bytes = ReadFileBytes(folder / "whole.jpg", 1 << 20);
    // Only the first 120 bytes of the whole JPEG are kept.
    WriteFileAtomically(folder / "cut.jpg", std::span(bytes->data(), 120));
    return folder / "cut.jpg";
}

TEST(EditorOpen, AFileThatGivesNoPictureIsToldAndChangesNothing) {
    TempDir folder;
    const auto editor = showEditor();
    const Bitmap32 current = markedPicture(10, 10, 0xFF000000);
    editor->document().loadNewPicture(current);
    // A picture one pixel wide and fifty high is counted here among the files that give no
    // picture.
    SavePicture(folder / "line.png", Bitmap32(1, 50, 0xFFFFFFFF));
    // bad.png starts like a PNG but its data breaks off, unlike junk.tif which is plain text.
    test::WriteText(folder / "bad.png", "\x89PNG broken");
    for (const std::string& file : {jpegCutInItsHeader(folder), folder / "line.png",
                                    folder / "bad.png", folder / "missing.png"}) {
        const CatchMessage message;
        editor->openDroppedFiles({QString::fromStdString(file)});
        waitForWork(*editor);
        EXPECT_TRUE(QTest::qWaitFor([&] { return !message.text().isEmpty(); }, 5000)) << file;
        // Each message must name the file that failed, so the user can tell which drop went wrong.
        EXPECT_TRUE(message.text().contains(QString::fromStdString(file)))
            << message.text().toStdString();
        // A failed open leaves both the current picture and the original untouched.
        EXPECT_EQ(editor->document().picture(), current) << file;
        EXPECT_EQ(editor->document().original(), current) << file;
    }
}

TEST(EditorOpen, ALargePictureGoesThroughTheResizeDialog) {
    TempDir folder;
    const auto editor = showEditor();
    const Bitmap32 current = markedPicture(10, 10, 0xFF000000);
    editor->document().loadNewPicture(current);
    // 1025 is one pixel wider than the 1024 that the accepted dialog below brings it down to.
    SavePicture(folder / "wide.png", Bitmap32(1025, 200, 0xFF00FF00));
    {
        const OnNextModal cancel([](QWidget* modal) {
            ASSERT_NE(dynamic_cast<PicResizeDialog*>(modal), nullptr);
            // Rejecting the resize dialog abandons the whole open.
            static_cast<QDialog*>(modal)->reject();
        });
        editor->openDroppedFiles({QString::fromStdString(folder / "wide.png")});
        waitForWork(*editor);
        EXPECT_EQ(editor->document().picture(), current) << "cancelled: nothing changes";
    }
    // Accepting the dialog as it stands makes the picture 1024 wide and leaves the height of 200
    // unchanged.
    const OnNextModal ok([](QWidget* modal) { static_cast<QDialog*>(modal)->accept(); });
    editor->openDroppedFiles({QString::fromStdString(folder / "wide.png")});
    waitForWork(*editor);
    EXPECT_EQ(editor->document().picture().Width(), 1024);
    EXPECT_EQ(editor->document().picture().Height(), 200);
}

TEST(EditorOpen, TheCommandLineNamesTheFirstExistingFile) {
    TempDir folder;
    test::WriteText(folder / "p.png", "x");
    const QString picture = QString::fromStdString(folder / "p.png");
    // The program name, an option and a name that does not exist are skipped until the first
    // existing file is found.
    EXPECT_EQ(pictureArgument({"ornell-photo", "-x", "nothing.png", picture}), picture);
    EXPECT_EQ(pictureArgument({picture}), QString()) << "the program itself is no picture";
    // An existing folder is not a picture, so with nothing else on the line the result is empty.
    EXPECT_EQ(pictureArgument({"ornell-photo", QString::fromStdString(folder.Path())}), QString());
}

TEST(EditorRecovery, ThePictureOfAnEditorThatEndedUnexpectedlyIsOfferedBackOnce) {
    TempDir root;
    const Bitmap32 lost = markedPicture(20, 10, 0xFF123456);
    // A folder inside root next to where the new editor's history will look.
    const std::string leftBehind = root / "99999-feed";
    {
        // The files of an editor whose process died stay behind, locked by nobody.
        PictureHistory dying(root.Path());
        dying.push(markedPicture(8, 8, 0xFF000000));
        dying.push(lost);
        // Copying the history folder under a second name leaves a set of files that no running
        // editor holds.
        std::filesystem::copy(dying.folder(), leftBehind);
    }
    const auto editor =
        std::make_unique<EditorWindow>(std::make_unique<PictureHistory>(root.Path()));
    editor->show();
    bool asked = false;
    {
        const OnNextModal yes([&](QWidget* modal) {
            auto* box = qobject_cast<QMessageBox*>(modal);
            ASSERT_NE(box, nullptr);
            asked = true;
            box->button(QMessageBox::Ok)->click();
        });
        // The Ok answer restores the last picture pushed before the process died, not the first.
        editor->offerRecovery();
    }
    EXPECT_TRUE(asked);
    EXPECT_EQ(editor->document().picture(), lost);
    EXPECT_EQ(editor->document().original(), lost);
    // Taking the recovery back removes the left-behind folder, so the picture is offered only
    // once.
    EXPECT_FALSE(std::filesystem::exists(leftBehind));

    const CatchMessage none;
    editor->offerRecovery();
    // Gives any late message 50 milliseconds to appear before asserting that none came.
    QTest::qWait(50);
    EXPECT_TRUE(none.text().isEmpty()) << "nothing left to offer";
}

} // namespace
} // namespace ornell
