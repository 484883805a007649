/*
 * Tests how the editor hosts tool dialogs. Preview tools hand over operations that a
 * PreviewSession shows on the picture object without touching the document until OK, which stores
 * one undo step, while Cancel restores the exact picture. Workspace tools edit their own copy of
 * the picture, which replaces the document's only on OK. A modeless tool stays open across other
 * edits and builds its next preview on the edited picture. The last test checks the session
 * directly: its scale and how it collapses a quick series of operations into the newest one.
 */
#include "EditorTesting.h"

#include "dialogs/ToolDialog.h"
#include "dialogs/WorkspaceDialog.h"
#include "editor/EditorDocument.h"
#include "editor/FilterGallery.h"
#include "editor/PreviewSession.h"
#include "raster/PixelOperations.h"
#include "scene/ImageObject.h"

#include "PhotoLike.h"

#include <QAction>
#include <QFileDialog>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

namespace ornell {
namespace {

using test::OnNextModal;
using test::showEditor;
using test::waitForWork;

Bitmap32 inPlace(const Bitmap32& picture, const std::function<void(Bitmap32&)>& change) {
    Bitmap32 result = picture;
    change(result);
    return result;
}

// Darkens every colour channel by `amount`; a neighbourhood-free tool, so any size will do.
Bitmap32 darken(const Bitmap32& picture, int amount) {
    Bitmap32 result = picture;
    AdjustBrightness(picture, result, -amount, kRGBChannels);
    return result;
}

// A preview tool of the simplest kind: each call of hand() hands over "darken by amount".
class DarkenTool : public ToolDialog {
public:
    // Uses the brightness caption key and shows the preview box.
    explicit DarkenTool(QWidget* parent)
        : ToolDialog(TextKey::BTN_BRIGHT, PreviewBox::Shown, parent) {}
    // Stores the amount before recompute, which is expected to fetch operation() again and hand it
    // over.
    void hand(int amount) {
        m_amount = amount;
        recompute();
    }

protected:
    PictureOperation operation() const override {
        // Captures the amount by value, so a later hand() cannot change an operation already
        // handed over. The scale is ignored.
        return [amount = m_amount](const Bitmap32& picture, double) {
            return darken(picture, amount);
        };
    }

private:
    int m_amount = 0;
};

// Opens a DarkenTool in the editor and runs `use` on it while it is shown.
void runDarkenTool(EditorWindow& editor, const std::function<void(DarkenTool&)>& use) {
    const OnNextModal act([&](QWidget* modal) {
        auto* tool = dynamic_cast<DarkenTool*>(modal);
        // An ASSERT here leaves only the lambda, so the dialog stays open without `use` being run.
        ASSERT_NE(tool, nullptr);
        use(*tool);
    });
    // The editor calls the factory itself. The test waits for work started when the dialog closes.
    editor.openPreviewTool("Darken", [&] { return std::make_unique<DarkenTool>(&editor); });
    waitForWork(editor);
}

// Waits until the preview shows the newest operation handed over.
void waitForPreview(EditorWindow& editor) {
    // The spy is made before waiting, so it counts only previews shown after this call.
    QSignalSpy shown(editor.previewSession(), &PreviewSession::previewShown);
    ASSERT_TRUE(shown.wait(10000));
}

TEST(ToolHosting, OkKeepsTheLastResultAtFullSizeWithOneUndoStep) {
    const auto editor = showEditor();
    const Bitmap32 photo = test::MakePhotoLike(300, 200);
    editor->document().loadNewPicture(photo);
    runDarkenTool(*editor, [&](DarkenTool& tool) {
        tool.hand(10);
        // Two hand-overs in a row: only the later one, darken by 40, may remain.
        tool.hand(40);
        waitForPreview(*editor);
        EXPECT_TRUE(editor->document().pictureObject().hasPreview());
        // While a preview is shown, the document still holds the untouched photo.
        EXPECT_EQ(editor->document().picture(), photo) << "a preview leaves the document";
        tool.accept();
    });
    EXPECT_EQ(editor->document().picture(), darken(photo, 40));
    EXPECT_FALSE(editor->document().pictureObject().hasPreview());
    ASSERT_EQ(editor->document().history().count(), 1u);
    editor->undo();
    waitForWork(*editor);
    EXPECT_EQ(editor->document().picture(), photo);
}

TEST(ToolHosting, CancelGivesBackTheExactPictureAndTheHistoryAsItWas) {
    const auto editor = showEditor();
    const Bitmap32 photo = test::MakePhotoLike(300, 200);
    editor->document().loadNewPicture(photo);
    // Gives the history one step, so Cancel can be shown to leave exactly that one.
    editor->document().checkpoint();
    runDarkenTool(*editor, [&](DarkenTool& tool) {
        tool.hand(60);
        waitForPreview(*editor);
        tool.reject();
    });
    EXPECT_EQ(editor->document().picture(), photo);
    EXPECT_FALSE(editor->document().pictureObject().hasPreview());
    EXPECT_EQ(editor->document().history().count(), 1u);
}

TEST(ToolHosting, NothingHandedOverOrNothingChangedStoresNoStep) {
    const auto editor = showEditor();
    const Bitmap32 photo = test::MakePhotoLike(120, 90);
    editor->document().loadNewPicture(photo);
    // OK with nothing handed over, then OK after darkening by 0, which leaves every pixel as it
    // was. Neither run may store a step.
    runDarkenTool(*editor, [](DarkenTool& tool) { tool.accept(); });
    runDarkenTool(*editor, [](DarkenTool& tool) {
        tool.hand(0);
        tool.accept();
    });
    EXPECT_EQ(editor->document().picture(), photo);
    EXPECT_TRUE(editor->document().history().isEmpty());
}

TEST(ToolHosting, WithoutAPictureTheOpenDialogComesFirstAndCancellingItOpensNoTool) {
    const auto editor = showEditor();
    bool made = false;
    // The editor starts with no picture, so the first modal window must be the open dialog.
    // Closing it cancels.
    const OnNextModal cancel([](QWidget* modal) {
        EXPECT_NE(qobject_cast<QFileDialog*>(modal), nullptr);
        modal->close();
    });
    editor->openPreviewTool("Darken", [&] {
        made = true;
        return std::make_unique<DarkenTool>(editor.get());
    });
    // Lets queued events run, so a tool made late would still be caught.
    QTest::qWait(100);
    EXPECT_FALSE(made);
    EXPECT_TRUE(editor->document().history().isEmpty());
}

// Opens a workspace tool that paints its top-left pixel green, then ends it with OK or not.
void runPaintingTool(EditorWindow& editor, bool confirm) {
    const OnNextModal act([&](QWidget* modal) {
        auto* tool = dynamic_cast<WorkspaceDialog*>(modal);
        ASSERT_NE(tool, nullptr);
        // Paints into the tool's own copy and reports the changed 1×1 area.
        tool->editablePicture().SetPixel(0, 0, 0xFF00FF00);
        emit tool->pictureChanged(QRect(0, 0, 1, 1));
        confirm ? tool->accept() : tool->reject();
    });
    editor.openWorkspaceTool("Paint", [&] {
        return std::make_unique<WorkspaceDialog>(TextKey::STR_FILL_LIGHT, &editor);
    });
    waitForWork(editor);
}

TEST(ToolHosting, AWorkspaceToolsPictureBecomesThePictureOnlyOnOk) {
    const auto editor = showEditor();
    // Half-transparent pixels must come back exactly after a cancel.
    const Bitmap32 picture = test::markedPicture(40, 30, 0x40336699);
    editor->document().loadNewPicture(picture);
    // Cancel first: the picture must return with its translucent pixels unchanged and with no
    // step.
    runPaintingTool(*editor, false);
    EXPECT_EQ(editor->document().picture(), picture);
    EXPECT_TRUE(editor->document().history().isEmpty());
    runPaintingTool(*editor, true);
    Bitmap32 painted = picture;
    painted.SetPixel(0, 0, 0xFF00FF00);
    EXPECT_EQ(editor->document().picture(), painted);
    EXPECT_EQ(editor->document().history().count(), 1u);
}

TEST(ToolHosting, AModelessToolFollowsThePictureSoNoEditIsLost) {
    const auto editor = showEditor();
    const Bitmap32 photo = test::MakePhotoLike(200, 150);
    const Bitmap32 inverted = inPlace(photo, [](Bitmap32& b) { InvertChannels(b, kRGBChannels); });
    for (const bool confirm : {false, true}) {
        editor->document().loadNewPicture(photo);
        const std::size_t steps = editor->document().history().count();
        int made = 0;
        const auto make = [&] {
            ++made;
            return std::make_unique<DarkenTool>(editor.get());
        };
        editor->openModelessTool("Darken", make);
        auto* tool = dynamic_cast<DarkenTool*>(editor->modelessTool());
        ASSERT_NE(tool, nullptr);
        EXPECT_TRUE(tool->isVisible());
        editor->openModelessTool("Darken", make);
        EXPECT_EQ(made, 1) << "one instance";

        tool->hand(50);
        waitForPreview(*editor);
        // An edit while the tool is open: the tool's next result builds on it.
        ASSERT_TRUE(editor->gallery().isEnabled());
        editor->invert();
        waitForWork(*editor);
        const double scale = editor->previewSession()->scale();
        // The expected preview is the darkening applied to the inverted picture, scaled the way
        // the session scales it.
        const Bitmap32 expected = darken(PreviewSession::previewSource(inverted, scale), 50);
        EXPECT_TRUE(
            QTest::qWaitFor([&] { return editor->previewSession()->shown() == expected; }, 10000))
            << "the preview follows the inverted picture";
        confirm ? tool->accept() : tool->reject();
        waitForWork(*editor);
        // Closing either way removes the tool and its preview from the picture object.
        EXPECT_EQ(editor->modelessTool(), nullptr);
        EXPECT_FALSE(editor->document().pictureObject().hasPreview());
        EXPECT_EQ(editor->document().picture(), confirm ? darken(inverted, 50) : inverted);
        // The inversion is one step, and OK adds the darkening as a second.
        EXPECT_EQ(editor->document().history().count(), steps + (confirm ? 2 : 1));
    }
}

TEST(PreviewSession, ThePreviewIsTheOperationOnThePictureAtTheViewsSize) {
    struct Case {
        QSize picture, view;
        double zoom, scale;
    };
    // Each case gives the smaller of the zoom and the view-to-picture ratios of both sides. For
    // example, 4000×3000 in 1000×700 at zoom 1 gives min(1, 0.25, 700/3000) = 700/3000, while
    // 6000×100 at zoom 0.5 gives 1200/6000 = 0.2.
    for (const Case& c :
         {Case{{4000, 3000}, {1000, 700}, 1, 700.0 / 3000},
          Case{{4000, 3000}, {1000, 700}, 0.2, 0.2}, Case{{100, 80}, {1000, 700}, 1, 1},
          Case{{6000, 100}, {1200, 800}, 0.5, 0.2}})
        EXPECT_DOUBLE_EQ(PreviewSession::previewScale(c.picture, c.view, c.zoom), c.scale)
            << c.picture.width() << " x " << c.picture.height();

    ImageObject object;
    const Bitmap32 photo = test::MakePhotoLike(400, 300);
    object.setBitmap(photo);
    // A session shows previews at a quarter of the picture's size.
    PreviewSession session(object, 0.25);
    QSignalSpy shown(&session, &PreviewSession::previewShown);
    // Several operations in a row: the newest wins and none of the others queue up.
    for (int amount = 1; amount <= 6; ++amount)
        session.show([amount](const Bitmap32& picture, double) { return darken(picture, amount); });
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            return !shown.isEmpty() &&
                   session.shown() == darken(PreviewSession::previewSource(photo, 0.25), 6);
        },
        10000));
    // At most the first preview and the newest one are shown, with nothing in between.
    EXPECT_LE(shown.count(), 2) << "the first one, then the newest";
    // 400×300 at a scale of 0.25 gives 100×75.
    EXPECT_EQ(session.shown().Width(), 100);
    EXPECT_EQ(session.shown().Height(), 75);
    EXPECT_TRUE(object.hasPreview());
    // The preview sits apart from the object's bitmap, which keeps the photo unchanged until
    // clear() removes the preview.
    EXPECT_EQ(object.bitmap(), photo);
    session.clear();
    EXPECT_FALSE(object.hasPreview());
}

} // namespace
} // namespace ornell
