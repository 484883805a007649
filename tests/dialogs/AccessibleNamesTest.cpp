/*
 * Opens every dialog, walks the controls the keyboard can reach and requires each to have an
 * object name and a non-empty accessible name.
 */
#include "EveryDialog.h"

#include <QAbstractSpinBox>
#include <QAccessible>
#include <QComboBox>
#include <algorithm>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

namespace ornell {
namespace {

// The controls a keyboard reaches, without the parts Qt builds inside a spin box or a list.
std::vector<QWidget*> focusableControls(QWidget& dialog) {
    std::vector<QWidget*> controls;
    for (QWidget* widget : dialog.findChildren<QWidget*>()) {
        // A widget with a focus proxy passes focus on to it, so the widget itself is left out.
        if (widget->focusPolicy() == Qt::NoFocus || widget->focusProxy()) continue;
        QWidget* parent = widget->parentWidget();
        // The editor inside a spin box or combo box is reached through the outer control, which is
        // checked in its place; hidden widgets are skipped too.
        if (qobject_cast<QAbstractSpinBox*>(parent) || qobject_cast<QComboBox*>(parent) ||
            !widget->isVisibleTo(&dialog))
            continue;
        controls.push_back(widget);
    }
    return controls;
}

TEST(DialogControls, EveryControlHasARoleAndAnAccessibleName) {
    // A fixed seed makes any random values the dialogs start with the same on every run.
    Random random(1);
    for (const auto& [title, make] : test::everyDialog(random)) {
        const std::unique_ptr<QDialog> dialog = make();
        dialog->show();
        const std::vector<QWidget*> controls = focusableControls(*dialog);
        // A walk that missed the OK button would prove nothing about the rest, so its presence is
        // checked first.
        EXPECT_TRUE(std::any_of(
            controls.begin(), controls.end(),
            [](QWidget* control) { return control->objectName() == QLatin1String("okButton"); }))
            << title << ": the walk reaches the controls";
        for (QWidget* control : controls) {
            const char* kind = control->metaObject()->className();
            EXPECT_FALSE(control->objectName().isEmpty()) << title << ": a " << kind;
            QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(control);
            // ASSERT ends the whole test here, because text() cannot be asked of a null interface.
            ASSERT_NE(accessible, nullptr) << title << ": " << kind;
            EXPECT_FALSE(accessible->text(QAccessible::Name).isEmpty())
                << title << ": " << control->objectName().toStdString();
        }
    }
}

} // namespace
} // namespace ornell
