/*
 * Checks the File menu's screen capture command on the offscreen platform, which cannot take a
 * screenshot. The editor hides when the command runs, shows again, and a message tells the user
 * why no screenshot was taken. FileEntry finds the command by its shortcut in the menu bar's first
 * menu.
 */
#include "EditorTesting.h"
#include "editor/EditorWindow.h"

#include <QAction>
#include <QMenuBar>
#include <QTest>

#include <gtest/gtest.h>

namespace ornell {
namespace {

QAction* FileEntry(EditorWindow& editor, const QKeySequence& shortcut) {
    QMenu* file = editor.menuBar()->actions().first()->menu();
    for (QAction* entry : file->actions())
        if (entry->shortcut() == shortcut) return entry;
    // Returns null when no entry in the first menu carries that shortcut.
    return nullptr;
}

TEST(EditorCapture, FailedScreenshotIsToldAndTheEditorComesBack) {
    const auto editor = test::showEditor();
    QAction* capture = FileEntry(*editor, QKeySequence("Ctrl+Alt+S"));
    ASSERT_NE(capture, nullptr);
    EXPECT_EQ(capture->text().remove('&'), "Screen Capture");
    // The offscreen platform has no screen to capture: the user hears why.
    const test::CatchMessage message;
    capture->trigger();
    // The window is hidden at once on trigger; the wait allows up to ten seconds for it to show
    // again.
    EXPECT_FALSE(editor->isVisible());
    EXPECT_TRUE(QTest::qWaitFor([&] { return editor->isVisible(); }, 10000));
    EXPECT_TRUE(message.text().contains("No screenshot was taken")) << message.text().toStdString();
    EXPECT_TRUE(message.text().contains("offscreen")) << message.text().toStdString();
}

} // namespace
} // namespace ornell
