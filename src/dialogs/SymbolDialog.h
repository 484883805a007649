#pragma once

#include <QDialog>

class QListView;
class QPushButton;

namespace ornell {

// Lets the user pick one of the built-in symbol outlines from a grid. OK (or a double click
// on a cell) accepts only with a cell chosen.
class SymbolDialog : public QDialog {
    Q_OBJECT

public:
    static constexpr int kColumns = 8;

    explicit SymbolDialog(QWidget* parent = nullptr);

    // The chosen symbol's path text; empty when no cell is chosen.
    QString chosenOutline() const;

public slots:
    // Accepts when a cell is chosen; does nothing otherwise.
    void acceptChosen();

private:
    QListView* m_symbols;
    QPushButton* m_okButton;
    QPushButton* m_cancelButton;
};

} // namespace ornell
