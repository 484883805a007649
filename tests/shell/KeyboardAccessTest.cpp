/*
 * Tests assignMnemonics and nameControlsForAccessibility. assignMnemonics is expected to mark a
 * free key letter with & in each menu entry, with no key repeated within one menu.
 * nameControlsForAccessibility is expected to give buttons without text an accessible name taken
 * from their tooltip. Menus are built on a QMenuBar from caption lists, marks are assigned over
 * the whole bar, and the captions are compared with expected ones and checked again with Qt's own
 * reading of the marks. A second call after an entry is added must leave existing marks in place.
 */
#include "shell/KeyboardAccess.h"

#include <QAccessible>
#include <QAction>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QToolButton>
#include <QWidget>
#include <gtest/gtest.h>

#include <ostream>
#include <vector>

// Captions in failure messages as text.
QT_BEGIN_NAMESPACE
inline void PrintTo(const QString& text, std::ostream* out) {
    *out << '"' << text.toStdString() << '"';
}
QT_END_NAMESPACE

namespace ornell {
namespace {

// A separator is written as "-", the same form the cases use as input.
QStringList captionsOf(const QList<QAction*>& actions) {
    QStringList captions;
    for (QAction* action : actions) captions << (action->isSeparator() ? "-" : action->text());
    return captions;
}

// Builds a menu on the bar from captions, with "-" giving a separator, and returns it so submenus
// can be added.
QMenu* addMenu(QMenuBar& bar, const char* title, const std::vector<const char*>& captions) {
    QMenu* menu = bar.addMenu(QString::fromUtf8(title));
    for (const char* caption : captions) {
        if (QString::fromUtf8(caption) == u"-")
            menu->addSeparator();
        else
            menu->addAction(QString::fromUtf8(caption));
    }
    return menu;
}

// As Qt reads the marks, no two entries of a menu answer to the same key.
void expectNoKeyTwiceInAMenu(const QList<QAction*>& actions) {
    QSet<int> keys;
    for (QAction* action : actions) {
        // QKeySequence::mnemonic finds the marked key the way Qt does, and gives an empty sequence
        // when the caption has no mark.
        const QKeySequence key = QKeySequence::mnemonic(action->text());
        if (!key.isEmpty()) {
            EXPECT_FALSE(keys.contains(key[0].toCombined())) << action->text().toStdString();
            keys.insert(key[0].toCombined());
        }
        // Recurses so that each submenu is checked against its own entries, not its parent's.
        if (QMenu* menu = action->menu()) expectNoKeyTwiceInAMenu(menu->actions());
    }
}

struct MenuCase {
    const char* title;
    std::vector<const char*> captions; // "-" for a separator
    std::vector<const char*> expected; // the captions afterwards
};

TEST(KeyboardAccess, EveryMenuEntryGetsAMnemonicOfItsOwnInItsMenu) {
    const std::vector<MenuCase> cases = {
        // First letters of words first, then any letter; the shortcut after a tab is not
        // part of the caption.
        {"File",
         {"New", "Open...\tCtrl+O", "Open Recent", "-", "Save", "Save As...", "Settings", "Exit"},
         {"&New", "&Open...\tCtrl+O", "Open &Recent", "-", "&Save", "Save &As...", "S&ettings",
          "E&xit"}},
        // A mark the caption has is kept, even where an unmarked entry comes first; a second
        // claim on the same key gives way; "&&" is an ampersand, not a mark.
        {"Edit",
         {"Undo", "Re&do", "&Undo All", "Black && White", "&Delete", "Colour && &Tone"},
         {"U&ndo", "Re&do", "&Undo All", "&Black && White", "D&elete", "Colour && &Tone"}},
        // Letters of any script, upper and lower case being one key.
        {"Файл", {"Открыть", "отмена", "Сохранить"}, {"&Открыть", "о&тмена", "&Сохранить"}},
        {"文件",
         {"打开", "打开最近", "保存", "另存为"},
         {"&打开", "打&开最近", "&保存", "&另存为"}},
        // Without a free letter an entry keeps no mark.
        {"Zoom", {"100%", "A", "a", "-->"}, {"100%", "&A", "a", "-->"}},
    };
    // All cases share one bar, so the menu titles also need distinct keys: F, E, Ф, 文 and Z.
    QMenuBar bar;
    for (const MenuCase& c : cases) addMenu(bar, c.title, c.captions);

    assignMnemonics(&bar);

    EXPECT_EQ(captionsOf(bar.actions()),
              (QStringList{"&File", "&Edit", "&Файл", "&文件", "&Zoom"}));
    // bar.actions() follows the order of the cases, so index m reaches the menu built from case m.
    for (std::size_t m = 0; m < cases.size(); ++m) {
        QStringList expected;
        for (const char* caption : cases[m].expected) expected << QString::fromUtf8(caption);
        EXPECT_EQ(captionsOf(bar.actions()[m]->menu()->actions()), expected) << cases[m].title;
    }
    expectNoKeyTwiceInAMenu(bar.actions());
}

TEST(KeyboardAccess, SubmenusHaveKeysOfTheirOwnAndASecondCallChangesNothing) {
    QMenuBar bar;
    QMenu* file = addMenu(bar, "File", {"Exit"});
    QMenu* export_ = file->addMenu(QStringLiteral("Export"));
    addMenu(bar, "Effects", {});
    export_->addAction(QStringLiteral("PNG"));
    export_->addAction(QStringLiteral("JPEG"));
    export_->addAction(QStringLiteral("JPEG 2000"));
    QMenu* deeper = export_->addMenu(QStringLiteral("Print"));
    deeper->addAction(QStringLiteral("Page"));

    assignMnemonics(&bar);

    EXPECT_EQ(captionsOf(bar.actions()), (QStringList{"&File", "&Effects"}));
    // Export cannot take E, which Exit holds, so it takes x.
    EXPECT_EQ(captionsOf(file->actions()), (QStringList{"&Exit", "E&xport"}));
    // Inside Export, P and J are taken by PNG and JPEG. JPEG 2000 therefore takes E, and Print
    // takes r.
    EXPECT_EQ(captionsOf(export_->actions()),
              (QStringList{"&PNG", "&JPEG", "JP&EG 2000", "P&rint"}));
    EXPECT_EQ(captionsOf(deeper->actions()), QStringList{"&Page"});

    file->addAction(QStringLiteral("Edit"));
    assignMnemonics(&bar);
    // The new entry takes d because E and x are held, and no existing mark moves.
    EXPECT_EQ(captionsOf(file->actions()), (QStringList{"&Exit", "E&xport", "E&dit"}));
    EXPECT_EQ(captionsOf(export_->actions()),
              (QStringList{"&PNG", "&JPEG", "JP&EG 2000", "P&rint"}));
}

TEST(KeyboardAccess, ButtonsWithoutTextAreNamedByTheirTooltip) {
    // The root is itself a button with a tooltip, so it is named too. The walk also reaches the
    // buttons inside the plain panel.
    QToolButton root;
    root.setToolTip(QStringLiteral("Close"));
    QWidget* panel = new QWidget(&root);
    auto button = [&](QWidget* parent, const QString& text, const QString& tip) {
        auto* b = new QToolButton(parent);
        b->setText(text);
        b->setToolTip(tip);
        return b;
    };
    QToolButton* undo = button(&root, {}, QStringLiteral("&Undo Changes"));
    QToolButton* save = button(panel, {}, QStringLiteral("Save"));
    QToolButton* mix = button(panel, {}, QStringLiteral("Black && White"));
    QToolButton* untitled = button(panel, {}, {});
    QToolButton* named = button(panel, {}, QStringLiteral("Bigger"));
    named->setAccessibleName(QStringLiteral("Zoom in"));
    auto* ok = new QPushButton(QStringLiteral("&OK"), panel);
    ok->setToolTip(QStringLiteral("Accept the changes"));

    nameControlsForAccessibility(&root);

    EXPECT_EQ(root.accessibleName(), "Close");
    // The & mark is removed from the tooltip, and "&&" becomes a single ampersand.
    EXPECT_EQ(undo->accessibleName(), "Undo Changes");
    EXPECT_EQ(save->accessibleName(), "Save");
    EXPECT_EQ(mix->accessibleName(), "Black & White");
    EXPECT_EQ(untitled->accessibleName(), "");
    EXPECT_EQ(named->accessibleName(), "Zoom in") << "a name the owner gave stays";
    EXPECT_EQ(ok->accessibleName(), "") << "a button with text is read by its text";
    // What a screen reader is told.
    QAccessibleInterface* reader = QAccessible::queryAccessibleInterface(undo);
    ASSERT_NE(reader, nullptr);
    EXPECT_EQ(reader->text(QAccessible::Name), "Undo Changes");
    EXPECT_EQ(QAccessible::queryAccessibleInterface(ok)->text(QAccessible::Name), "OK");
}

} // namespace
} // namespace ornell
