// The editor's entries that open a workspace window of their own: where they sit in the menus
// and that only OK changes the picture, with one undo step.
#include "EditorTesting.h"

#include "dialogs/DrawObjectDialog.h"
#include "dialogs/DrawObjectLayer.h"
#include "dialogs/DrawObjectPaint.h"
#include "dialogs/PictureSelectionDialog.h"
#include "editor/EditorDocument.h"
#include "editor/PictureHistory.h"
#include "shell/Lang.h"

#include <QAbstractButton>
#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <gtest/gtest.h>

namespace ornell {
namespace {

// Looks up a top-level menu by comparing each menu-bar action's text with the translated caption.
// The '&' mnemonic markers are stripped from both sides, so a changed accelerator letter still
// matches. Returns nullptr when no action matches or when the matching action carries no menu.
QMenu* menuNamed(EditorWindow& editor, TextKey caption) {
    for (QAction* menu : editor.menuBar()->actions())
        if (menu->menu() && menu->text().remove('&') == lang(caption).remove('&'))
            return menu->menu();
    return nullptr;
}

// Uses the same '&'-free text comparison for the entries of one menu. The first match wins, and
// nullptr means no entry has that caption.
QAction* entryNamed(QMenu& menu, TextKey caption) {
    for (QAction* entry : menu.actions())
        if (entry->text().remove('&') == lang(caption).remove('&')) return entry;
    return nullptr;
}

// The Add menu must end with a separator followed by the special-object entry. Cancelling its
// dialog must leave the picture and the undo history untouched. Accepting must draw exactly the
// dialog's layer objects onto the picture and record a single history step.
TEST(DrawObjectEntry, EndsTheAddMenuAndDrawsOnOkOnly) {
    const auto editor = test::showEditor();
    const Bitmap32 picture = test::markedPicture(200, 150, 0x40336699);
    editor->document().loadNewPicture(picture);
    QMenu* add = menuNamed(*editor, TextKey::BTN_ADD_OBJECTS);
    ASSERT_NE(add, nullptr);
    const QList<QAction*> entries = add->actions();
    ASSERT_GE(entries.size(), 2);
    // The second-to-last action must be the separator, so the entry stands alone at the menu's
    // end.
    EXPECT_TRUE(entries[entries.size() - 2]->isSeparator());
    QAction* entry = entries.back();
    EXPECT_EQ(entry->text().remove('&'), lang(TextKey::STR_SPEICAL_OBJ).remove('&'));
    std::vector<DrawObject> objects;
    {
        // The handler runs on the next modal widget the trigger opens, and the handler object is
        // scoped to this block only.
        const test::OnNextModal act([&](QWidget* modal) {
            auto* tool = dynamic_cast<DrawObjectDialog*>(modal);
            ASSERT_NE(tool, nullptr);
            tool->addObject(DrawObjectKind::Star);
            // The star is added and then the dialog is rejected, so the star must not reach the
            // picture.
            tool->reject();
        });
        entry->trigger();
        test::waitForWork(*editor);
    }
    // After Cancel the picture compares equal to the loaded one and no undo step exists.
    EXPECT_EQ(editor->document().picture(), picture);
    EXPECT_TRUE(editor->document().history().isEmpty());
    {
        const test::OnNextModal act([&](QWidget* modal) {
            auto* tool = dynamic_cast<DrawObjectDialog*>(modal);
            ASSERT_NE(tool, nullptr);
            tool->addObject(DrawObjectKind::Star);
            tool->addObject(DrawObjectKind::Arrow);
            // The layer's objects are copied before accept, so the expected picture can be rebuilt
            // independently with drawObjectsOnto.
            objects = tool->layer()->objects();
            tool->accept();
        });
        entry->trigger();
        test::waitForWork(*editor);
    }
    ASSERT_EQ(objects.size(), 2u);
    EXPECT_EQ(editor->document().picture(), drawObjectsOnto(picture, objects));
    // Only one step is recorded even though two objects were added and the dialog was opened
    // twice.
    EXPECT_EQ(editor->document().history().count(), 1u);
}

// Picture Selection in the Edit menu cuts the picture to the selection's box on OK, and
// Cancel leaves the picture as it was.
TEST(PictureSelectionEntry, CutsThePictureOnOkOnly) {
    const auto editor = test::showEditor();
    const Bitmap32 picture = test::markedPicture(300, 240, 0xFF336699);
    editor->document().loadNewPicture(picture);
    QMenu* edit = menuNamed(*editor, TextKey::BTN_EDIT);
    ASSERT_NE(edit, nullptr);
    QAction* entry = entryNamed(*edit, TextKey::STR_PIC_SELECTION);
    ASSERT_NE(entry, nullptr);
    // The loop runs Cancel first and then OK through the same entry. The checks below see only the
    // OK round, and a history count of 1 shows that the Cancel round recorded nothing.
    for (const bool ok : {false, true}) {
        const test::OnNextModal act([ok](QWidget* modal) {
            auto* tool = dynamic_cast<PictureSelectionDialog*>(modal);
            ASSERT_NE(tool, nullptr);
            // The button is found by its object name. The click selects the box that OK then cuts
            // to.
            tool->findChild<QAbstractButton*>(QStringLiteral("rectangleSelectionButton"))->click();
            if (ok)
                tool->accept();
            else
                tool->reject();
        });
        entry->trigger();
        test::waitForWork(*editor);
    }
    // A 300x240 picture cut to 100x80, whose pixel (50,40) equals the original's (150,120), means
    // the box starts at (100,80). That is the middle third of each side.
    EXPECT_EQ(editor->document().picture().Width(), 100);
    EXPECT_EQ(editor->document().picture().Height(), 80);
    EXPECT_EQ(editor->document().picture().Pixel(50, 40), picture.Pixel(150, 120));
    EXPECT_EQ(editor->document().history().count(), 1u);
}

} // namespace
} // namespace ornell
