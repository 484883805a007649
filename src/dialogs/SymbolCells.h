#pragma once

#include <QAbstractListModel>
#include <QPainterPath>
#include <QStyledItemDelegate>
#include <optional>
#include <vector>

namespace ornell {

// The symbol outlines as the cells of a list: each cell carries its outline text, and the
// outline, read only once a cell is first drawn, so that a list of a thousand symbols opens
// at once.
class SymbolCells : public QAbstractListModel {
public:
    // The role under which a cell gives its outline as a QPainterPath.
    static constexpr int OutlineRole = Qt::UserRole;
    // The role under which a cell gives its path text.
    static constexpr int PathTextRole = Qt::UserRole + 1;

    explicit SymbolCells(std::vector<QString> pathTexts, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;

private:
    const QPainterPath& outline(int row) const;

    std::vector<QString> m_pathTexts;
    mutable std::vector<std::optional<QPainterPath>> m_outlines;
};

// Draws a cell of SymbolCells: the outline filled in the text colour, fitted into the cell.
class SymbolCellPainter : public QStyledItemDelegate {
public:
    static constexpr int kCellSide = 54;
    static constexpr int kCellMargin = 4;

    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
};

// Fills `outline`, fitted into the cell less `margin` on every side, in the cell's text
// colour (the highlighted-text colour when the cell is selected).
void paintOutlineCell(QPainter& painter, const QStyleOptionViewItem& option,
                      const QPainterPath& outline, double margin);

// The outline scaled alike in both directions and centred so that it fills `cell` less
// `margin` on every side; an empty path for an outline with no extent.
QPainterPath fitIntoCell(const QPainterPath& outline, const QRectF& cell, double margin);

} // namespace ornell
