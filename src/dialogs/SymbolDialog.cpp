/*
 * Shows the built-in symbol outlines as a wrapping grid of cells and accepts only with one chosen.
 * The list owns its model and cell painter. Selection changes switch OK on or off, and both OK and
 * a double click go through acceptChosen, which accepts only when the chosen cell's path text is
 * not empty.
 */
#include "dialogs/SymbolDialog.h"

#include "dialogs/DialogButtons.h"
#include "dialogs/Named.h"
#include "dialogs/SymbolCells.h"
#include "scene/BuiltinOutlines.h"
#include "shell/Lang.h"

#include <QDialogButtonBox>
#include <QListView>
#include <QPushButton>
#include <QScrollBar>
#include <QVBoxLayout>

namespace ornell {

SymbolDialog::SymbolDialog(QWidget* parent)
    : QDialog(parent)
    , m_symbols(named("symbolList", new QListView(this)))
    , m_okButton(named("okButton", new QPushButton(lang(TextKey::BTN_ADD), this)))
    , m_cancelButton(named("cancelButton", new QPushButton(lang(TextKey::BTN_CANCEL), this))) {
    const QString title = QStringLiteral("Shape List");
    setWindowTitle(title);
    m_symbols->setAccessibleName(title);
    // The model and the delegate take the list as their parent, so Qt deletes them with it.
    m_symbols->setModel(new SymbolCells(symbolOutlines(), m_symbols));
    m_symbols->setItemDelegate(new SymbolCellPainter(m_symbols));
    m_symbols->setSelectionMode(QAbstractItemView::SingleSelection);
    // List mode with left-to-right flow and wrapping lays the cells out in rows. Uniform sizes let
    // the view take every cell's size from a single size hint.
    m_symbols->setViewMode(QListView::ListMode);
    m_symbols->setFlow(QListView::LeftToRight);
    m_symbols->setWrapping(true);
    m_symbols->setUniformItemSizes(true);
    m_symbols->setMovement(QListView::Static);
    m_symbols->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_symbols->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Exactly kColumns cells fit across, with room for the frame and the scroll bar; the
    // list wraps a row one pixel before the viewport's width.
    const int side = SymbolCellPainter::kCellSide;
    // Worked example: eight 54-pixel cells need 432 pixels, plus one for the early wrap. To that
    // come the frame on both sides and the width of the vertical scroll bar, which the policy
    // above always shows.
    m_symbols->setFixedWidth(kColumns * side + 1 + 2 * m_symbols->frameWidth() +
                             m_symbols->verticalScrollBar()->sizeHint().width());
    // The list is at least six rows of cells high inside its frame.
    m_symbols->setMinimumHeight(6 * side + 2 * m_symbols->frameWidth());

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_symbols);
    layout->addWidget(okCancelButtons(this, m_okButton, m_cancelButton));
    m_okButton->setDefault(true);
    // OK stays off until a selection with a path text exists.
    m_okButton->setEnabled(false);

    connect(m_symbols->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            [this] { m_okButton->setEnabled(!chosenOutline().isEmpty()); });
    connect(m_symbols, &QListView::doubleClicked, this, &SymbolDialog::acceptChosen);
    connect(m_okButton, &QPushButton::clicked, this, &SymbolDialog::acceptChosen);
    connect(m_cancelButton, &QPushButton::clicked, this, &QDialog::reject);
}

QString SymbolDialog::chosenOutline() const {
    const QModelIndexList chosen = m_symbols->selectionModel()->selectedIndexes();
    return chosen.isEmpty() ? QString() : chosen.front().data(SymbolCells::PathTextRole).toString();
}

void SymbolDialog::acceptChosen() {
    if (!chosenOutline().isEmpty()) accept();
}

} // namespace ornell
