/*
 * Tests the text dialog by finding its controls by object name, driving them, and checking the
 * TextObject the dialog edits. TextControls gathers the six controls once, and each test checks
 * found() before using any of them. UnusualText gives the dialog an object that is hard to show:
 * its size, 100, is beyond the slider, and its family is one no system has. The tests check four
 * things: showing the object leaves it unchanged, each control writes to the object at once, the
 * family list fills on first focus only, and choosableFamilies drops vertical '@' families.
 */
#include "dialogs/TextDialog.h"
#include "dialogs/ColourButton.h"
#include "dialogs/FontFamilyBox.h"
#include "scene/TextObject.h"

#include <QApplication>
#include <QComboBox>
#include <QFocusEvent>
#include <QFontDatabase>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSlider>
#include <QTest>
#include <gtest/gtest.h>

namespace ornell {
namespace {

// Each pointer stays null when no child has that object name, so found() must be checked before
// any control is used.
struct TextControls {
    explicit TextControls(TextDialog& dialog)
        : text(dialog.findChild<QPlainTextEdit*>("textBox"))
        , familyName(dialog.findChild<QLineEdit*>("familyNameBox"))
        , families(dialog.findChild<FontFamilyBox*>("familyList"))
        , size(dialog.findChild<QSlider*>("sizeSlider"))
        , style(dialog.findChild<QComboBox*>("styleList"))
        , colour(dialog.findChild<ColourButton*>("colourButton")) {}
    bool found() const { return text && familyName && families && size && style && colour; }

    QPlainTextEdit* text;
    QLineEdit* familyName;
    FontFamilyBox* families;
    QSlider* size;
    QComboBox* style;
    ColourButton* colour;
};

// Sends a FocusIn event straight to the widget, so the widget gets it whether or not the window is
// active. The family box fills its list in response.
void focus(QWidget* widget) {
    QFocusEvent in(QEvent::FocusIn, Qt::TabFocusReason);
    QApplication::sendEvent(widget, &in);
}

// A dialog on a text object whose size lies beyond the dialog's range and whose family no
// system has.
struct UnusualText {
    // Static so that it can run in the initialiser of dialog below. It returns the object, so the
    // dialog is built on the object only after the unusual values are set.
    static TextObject& makeUnusual(TextObject& object) {
        object.setText(QStringLiteral("Hello\nWorld"));
        object.setFontFamily(QStringLiteral("No Such Family"));
        object.setFontSize(100);
        object.setFontStyle(kBoldItalic);
        object.setFillColor(QColor::fromRgba(0x80112233));
        return object;
    }

    // Members initialise in declaration order: the object first, then the dialog that reads it,
    // then the controls found in that dialog. Reordering these three would hand the dialog an
    // unset object.
    TextObject object;
    TextDialog dialog{makeUnusual(object)};
    TextControls controls{dialog};
};

TEST(TextDialog, ShowsTheObjectWithoutChangingIt) {
    const UnusualText unusual;
    const TextControls& controls = unusual.controls;
    ASSERT_TRUE(controls.found());
    EXPECT_EQ(controls.text->toPlainText(), QStringLiteral("Hello\nWorld"));
    EXPECT_EQ(controls.text->lineWrapMode(), QPlainTextEdit::NoWrap);
    EXPECT_EQ(controls.familyName->text(), QStringLiteral("No Such Family"));
    // The slider shows 72 while the object keeps 100, which is checked further down.
    EXPECT_EQ(controls.size->value(), 72);
    EXPECT_EQ(controls.style->currentIndex(), kBoldItalic);
    EXPECT_EQ(controls.colour->colour(), 0x80112233u);

    const TextObject& object = unusual.object;
    EXPECT_EQ(object.fontSize(), 100) << "showing a size the slider cannot reach keeps it";
    EXPECT_EQ(object.fontFamily(), QStringLiteral("No Such Family"));
    EXPECT_EQ(object.text(), QStringLiteral("Hello\nWorld"));
    EXPECT_EQ(object.fontStyle(), kBoldItalic);
    EXPECT_EQ(object.fillColor().rgba(), 0x80112233u);
}

TEST(TextDialog, EveryControlChangesTheObjectAtOnce) {
    UnusualText unusual;
    const TextControls& controls = unusual.controls;
    const TextObject& object = unusual.object;
    ASSERT_TRUE(controls.found());

    controls.text->setPlainText(QStringLiteral("Bye"));
    EXPECT_EQ(object.text(), QStringLiteral("Bye"));
    // The '!' lands before "Bye", because the cursor sits at the start after setPlainText and
    // typed keys go in at the cursor.
    QTest::keyClicks(controls.text, QStringLiteral("!"));
    EXPECT_EQ(object.text(), QStringLiteral("!Bye"));

    controls.size->setValue(9);
    EXPECT_EQ(object.fontSize(), 9);
    // One Right key moves the slider by a single step, from 9 to 10, and the object follows.
    QTest::keyClick(controls.size, Qt::Key_Right);
    EXPECT_EQ(object.fontSize(), 10);

    // Treats each combo index as the style value itself, from kRegular through kStrikeOut, so the
    // list's order must match the style numbering.
    for (int style = kRegular; style <= kStrikeOut; ++style) {
        controls.style->setCurrentIndex(style);
        EXPECT_EQ(object.fontStyle(), style) << controls.style->currentText().toStdString();
    }
    controls.colour->setColour(0xFF00FF00);
    EXPECT_EQ(object.fillColor().rgba(), 0xFF00FF00u);

    // Only a choice from the list sets the family, so the object keeps its earlier family here.
    controls.familyName->setText(QStringLiteral("Typed Family"));
    EXPECT_EQ(object.fontFamily(), QStringLiteral("No Such Family"))
        << "typing a name chooses nothing";
}

TEST(TextDialog, AFamilyChosenFromTheListReachesTheObjectAndTheNameBox) {
    TextObject object;
    TextDialog dialog(object);
    const TextControls controls(dialog);
    ASSERT_TRUE(controls.found());
    // Focus comes first, because the list is empty until the box has had focus.
    focus(controls.families);
    // Moving from item 0 to item 1 with the Down key needs at least two listed families.
    if (controls.families->count() < 2) GTEST_SKIP() << "the system knows too few fonts";
    controls.families->setCurrentIndex(0);
    QTest::keyClick(controls.families, Qt::Key_Down);
    const QString chosen = controls.families->itemText(1);
    EXPECT_EQ(object.fontFamily(), chosen);
    EXPECT_EQ(controls.familyName->text(), chosen);
}

TEST(TextDialog, TheFontListIsFilledOnFirstFocusAndChoosesNothingByItself) {
    TextObject object;
    const QStringList system = QFontDatabase::families();
    ASSERT_FALSE(system.isEmpty());
    // The object starts with the system's last family, so the test can check that filling the list
    // selects it without writing anything back.
    object.setFontFamily(system.back());
    TextDialog dialog(object);
    const TextControls controls(dialog);
    ASSERT_TRUE(controls.found());
    EXPECT_EQ(controls.families->count(), 0) << "nothing is listed before it is needed";

    focus(controls.families);
    // The filled list holds exactly the families choosableFamilies keeps from the system list.
    ASSERT_EQ(controls.families->count(), choosableFamilies(system).size());
    for (int i = 0; i < controls.families->count(); ++i)
        EXPECT_FALSE(controls.families->itemText(i).startsWith(QLatin1Char('@')));
    EXPECT_EQ(controls.families->currentText(), system.back()) << "the object's family is shown";
    EXPECT_EQ(object.fontFamily(), system.back());

    // A second focus must not add the families again, so the count stays the same.
    focus(controls.families);
    EXPECT_EQ(controls.families->count(), choosableFamilies(system).size()) << "filled once";
}

TEST(FontFamilyBox, VerticalFamiliesAreLeftOutAndTheOrderKept) {
    // "@Zeta" and "@" are dropped because they begin with '@'. "Alpha @ Sans" is kept because its
    // '@' is not the first character. The survivors keep their input order, Zeta before Beta, with
    // no sorting.
    const QStringList families{QStringLiteral("Zeta"), QStringLiteral("@Zeta"),
                               QStringLiteral("Alpha @ Sans"), QStringLiteral("@"),
                               QStringLiteral("Beta")};
    EXPECT_EQ(choosableFamilies(families),
              (QStringList{QStringLiteral("Zeta"), QStringLiteral("Alpha @ Sans"),
                           QStringLiteral("Beta")}));
}

} // namespace
} // namespace ornell
