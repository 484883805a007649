/*
 * Tests SymbolDialog and the cell fitting it uses. The dialog shows each outline from
 * symbolOutlines as one cell of a list view laid out as a grid, with the outline text stored under
 * PathTextRole. OK accepts only while a cell is selected, a double click on a cell accepts it, and
 * Cancel rejects. chosenOutline gives the outline text of the accepted cell. fitIntoCell scales an
 * outline into a cell less a margin, keeping its proportions and centring it.
 */
#include "dialogs/SymbolDialog.h"
#include "dialogs/SymbolCells.h"
#include "scene/BuiltinOutlines.h"

#include <QListView>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace ornell {
namespace {

// A symbol dialog on the screen and its controls.
struct ShownSymbols {
    // Showing the dialog lets visibility and the cells' visual positions be checked.
    ShownSymbols() { dialog.show(); }
    // Every later use of the controls depends on all three having been found.
    bool found() const { return list && ok && cancel; }
    QModelIndex cell(int row) const { return list->model()->index(row, 0); }

    // The dialog is declared before the pointers, so it exists when their initialisers look up its
    // children.
    SymbolDialog dialog;
    QListView* list = dialog.findChild<QListView*>("symbolList");
    QPushButton* ok = dialog.findChild<QPushButton*>("okButton");
    QPushButton* cancel = dialog.findChild<QPushButton*>("cancelButton");
};

TEST(SymbolDialog, OkWithNoCellChosenDoesNothing) {
    ShownSymbols shown;
    ASSERT_TRUE(shown.found());
    shown.ok->click();
    // Calling acceptChosen directly with no choice also keeps the dialog open.
    shown.dialog.acceptChosen();
    EXPECT_TRUE(shown.dialog.isVisible());
    EXPECT_EQ(shown.dialog.result(), 0);
    EXPECT_TRUE(shown.dialog.chosenOutline().isEmpty());

    shown.list->setCurrentIndex(shown.cell(0));
    // A current index without a selection must not count as a choice.
    shown.list->clearSelection();
    shown.ok->click();
    EXPECT_TRUE(shown.dialog.isVisible()) << "a current cell that is not chosen is no choice";
}

TEST(SymbolDialog, EveryOutlineIsACellOfAnEightColumnGrid) {
    const std::vector<QString> outlines = symbolOutlines();
    // More than nine outlines are needed so the ninth cell exists and a second row can be checked.
    ASSERT_GT(outlines.size(), 9u);
    ShownSymbols shown;
    ASSERT_TRUE(shown.found());
    ASSERT_EQ(shown.list->model()->rowCount(), static_cast<int>(outlines.size()));
    const QRect first = shown.list->visualRect(shown.cell(0));
    const QRect eighth = shown.list->visualRect(shown.cell(7));
    const QRect ninth = shown.list->visualRect(shown.cell(8));
    EXPECT_EQ(first.size(), QSize(54, 54));
    EXPECT_EQ(eighth.top(), first.top());
    // Cells are 54 pixels square, so the eighth cell lies 7 × 54 to the right of the first.
    EXPECT_EQ(eighth.left(), first.left() + 7 * 54);
    EXPECT_EQ(ninth.left(), first.left()) << "the ninth cell starts the second row";
    EXPECT_EQ(ninth.top(), first.top() + 54);
    // Spot checks at the first, ninth and last cell show the list keeps symbolOutlines order.
    for (int row : {0, 8, static_cast<int>(outlines.size()) - 1})
        EXPECT_EQ(shown.cell(row).data(SymbolCells::PathTextRole).toString(), outlines[row]);
}

TEST(SymbolDialog, OkOrADoubleClickAcceptsTheChosenCellAndCancelRejects) {
    const std::vector<QString> outlines = symbolOutlines();
    ASSERT_GT(outlines.size(), 3u);
    {
        ShownSymbols shown;
        ASSERT_TRUE(shown.found());
        shown.list->setCurrentIndex(shown.cell(2));
        shown.ok->click();
        EXPECT_EQ(shown.dialog.result(), QDialog::Accepted);
        EXPECT_EQ(shown.dialog.chosenOutline(), outlines[2]);
    }
    {
        ShownSymbols shown;
        ASSERT_TRUE(shown.found());
        const QPoint centre = shown.list->visualRect(shown.cell(3)).center();
        // A double click is a click followed by the second press.
        QTest::mouseClick(shown.list->viewport(), Qt::LeftButton, {}, centre);
        EXPECT_TRUE(shown.dialog.isVisible()) << "one click only chooses";
        QTest::mouseDClick(shown.list->viewport(), Qt::LeftButton, {}, centre);
        EXPECT_EQ(shown.dialog.result(), QDialog::Accepted);
        EXPECT_EQ(shown.dialog.chosenOutline(), outlines[3]);
    }
    {
        ShownSymbols shown;
        ASSERT_TRUE(shown.found());
        shown.list->setCurrentIndex(shown.cell(1));
        shown.cancel->click();
        EXPECT_EQ(shown.dialog.result(), QDialog::Rejected);
    }
}

TEST(SymbolCells, AnOutlineFillsItsCellLessTheMarginWithItsProportionsKept) {
    struct FitCase {
        QRectF outline;
        QRectF fitted;
    };
    // A 54-pixel cell at (54,108) with margin 4 leaves a 46 × 46 area at (58,112).
    const QRectF cell(54, 108, 54, 54);
    // A 1000 × 500 box scales to 46 × 23 and is centred vertically: 112 + (46 − 23) / 2 = 123.5. A
    // 2 × 8 box becomes 11.5 × 46 at 58 + (46 − 11.5) / 2 = 75.25.
    for (const FitCase& c : {FitCase{QRectF(0, 0, 10, 10), QRectF(58, 112, 46, 46)},
                             FitCase{QRectF(-500, 200, 1000, 500), QRectF(58, 123.5, 46, 23)},
                             FitCase{QRectF(3, 4, 2, 8), QRectF(75.25, 112, 11.5, 46)}}) {
        QPainterPath outline;
        outline.addRect(c.outline);
        const QRectF fitted = fitIntoCell(outline, cell, 4).boundingRect();
        EXPECT_NEAR(fitted.left(), c.fitted.left(), 1e-9) << c.outline.width();
        EXPECT_NEAR(fitted.top(), c.fitted.top(), 1e-9) << c.outline.width();
        EXPECT_NEAR(fitted.width(), c.fitted.width(), 1e-9) << c.outline.width();
        EXPECT_NEAR(fitted.height(), c.fitted.height(), 1e-9) << c.outline.width();
    }
    QPainterPath line;
    line.moveTo(0, 5);
    line.lineTo(20, 5);
    const QRectF fittedLine = fitIntoCell(line, cell, 4).boundingRect();
    EXPECT_NEAR(fittedLine.width(), 46, 1e-9) << "a flat outline spans the cell";
    // The cell's vertical middle is 108 + 27 = 135.
    EXPECT_NEAR(fittedLine.top(), 135, 1e-9) << "in its middle";
    // An empty outline gives an empty path, without scaling.
    EXPECT_TRUE(fitIntoCell(QPainterPath(), cell, 4).isEmpty());
}

} // namespace
} // namespace ornell
