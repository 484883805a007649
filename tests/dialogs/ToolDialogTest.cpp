/*
 * Checks the keyboard order of every tool dialog that test::everyToolDialog builds. tabOrder
 * starts at the focused widget and walks the circular focus chain, collecting the names of visible
 * widgets that accept Tab focus. The test expects at least three such controls, a first one whose
 * name does not end in "Button", and okButton then cancelButton as the last two.
 */
#include "EveryDialog.h"

#include <QApplication>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

namespace ornell {
namespace {

// The focusable controls in the order Tab visits them, from the one that has the focus.
QStringList tabOrder(QWidget& dialog) {
    QStringList order;
    QWidget* start = dialog.focusWidget();
    // With nothing focused there is no chain to walk, so the list comes back empty and the size
    // check fails.
    if (!start) return order;
    QWidget* widget = start;
    do {
        // Widgets that take only click focus, or that are hidden inside the dialog, are not
        // visited by Tab, so they are left out.
        if ((widget->focusPolicy() & Qt::TabFocus) && widget->isVisibleTo(&dialog))
            order << widget->objectName();
        widget = widget->nextInFocusChain();
    } while (widget != start);
    return order;
}

TEST(ToolDialog, TheKeyboardStartsOnTheToolsControlsAndEndsOnOkAndCancel) {
    // A fixed seed gives the same dialogs on every run.
    Random random(1);
    for (const auto& [name, make] : test::everyToolDialog(random)) {
        const std::unique_ptr<ToolDialog> tool = make();
        tool->show();
        // The dialog must be the active window before focusWidget() reports the control that holds
        // the starting focus.
        ASSERT_TRUE(QTest::qWaitForWindowActive(tool.get())) << name;
        const QStringList order = tabOrder(*tool);
        ASSERT_GE(order.size(), 3) << name;
        EXPECT_FALSE(order.front().endsWith("Button"))
            << name << ": starts on " << order.front().toStdString();
        EXPECT_EQ(order.mid(order.size() - 2), (QStringList{"okButton", "cancelButton"}))
            << name << ": " << order.join(", ").toStdString();
        tool->close();
    }
}

} // namespace
} // namespace ornell
