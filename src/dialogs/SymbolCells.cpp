/*
 * Serves symbol outlines to a list view and draws them. The model keeps each row's path text and
 * parses it only when data() is first asked for its outline, caching the result per row. The
 * painter asks for that outline role and hands the path to paintOutlineCell, which fits it into
 * the cell with fitIntoCell and fills it in the palette's text colour.
 */
#include "dialogs/SymbolCells.h"

#include "scene/PathData.h"

#include <QPainter>
#include <algorithm>
#include <limits>

namespace ornell {

SymbolCells::SymbolCells(std::vector<QString> pathTexts, QObject* parent)
    : QAbstractListModel(parent)
    , m_pathTexts(std::move(pathTexts))
    , m_outlines(m_pathTexts.size()) {}

int SymbolCells::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(m_pathTexts.size());
}

QVariant SymbolCells::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= rowCount()) return {};
    switch (role) {
    case OutlineRole:
        return QVariant::fromValue(outline(index.row()));
    case PathTextRole:
        return m_pathTexts[index.row()];
    case Qt::AccessibleTextRole:
        // The accessible text is the one-based position, so row 0 reads "1".
        return QString::number(index.row() + 1);
    default:
        return {};
    }
}

const QPainterPath& SymbolCells::outline(int row) const {
    // The cache is mutable, so this const method can store the parsed path through the reference.
    // Each row is parsed at most once, even when the result is an empty path, because the optional
    // is then engaged.
    std::optional<QPainterPath>& cached = m_outlines[row];
    if (!cached) cached = readPathData(m_pathTexts[row]);
    return *cached;
}

void SymbolCellPainter::paint(QPainter* painter, const QStyleOptionViewItem& option,
                              const QModelIndex& index) const {
    // The cell has no text or icon, so the base draws only its background and focus.
    QStyledItemDelegate::paint(painter, option, index);
    paintOutlineCell(*painter, option, index.data(SymbolCells::OutlineRole).value<QPainterPath>(),
                     kCellMargin);
}

void paintOutlineCell(QPainter& painter, const QStyleOptionViewItem& option,
                      const QPainterPath& outline, double margin) {
    const bool selected = option.state & QStyle::State_Selected;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(option.palette.color(selected ? QPalette::HighlightedText : QPalette::Text));
    painter.drawPath(fitIntoCell(outline, option.rect, margin));
    painter.restore();
}

QSize SymbolCellPainter::sizeHint(const QStyleOptionViewItem&, const QModelIndex&) const {
    return {kCellSide, kCellSide};
}

QPainterPath fitIntoCell(const QPainterPath& outline, const QRectF& cell, double margin) {
    const QRectF bounds = outline.boundingRect();
    const QRectF room = cell.adjusted(margin, margin, -margin, -margin);
    if (room.isEmpty() || (bounds.width() <= 0 && bounds.height() <= 0)) return {};
    // A straight line has no extent across; the other direction decides alone.
    constexpr double kUnbounded = std::numeric_limits<double>::infinity();
    // Worked example: a 20 by 10 outline in a 54-pixel cell with margin 4 has a room of 46 by 46.
    // That gives scaleX 2.3 and scaleY 4.6, and the smaller, 2.3, keeps both sides inside the
    // room.
    const double scaleX = bounds.width() > 0 ? room.width() / bounds.width() : kUnbounded;
    const double scaleY = bounds.height() > 0 ? room.height() / bounds.height() : kUnbounded;
    const double scale = std::min(scaleX, scaleY);
    QTransform fit;
    // The steps apply to points in reverse order: the outline's centre moves to the origin, is
    // scaled, then moves to the room's centre.
    fit.translate(room.center().x(), room.center().y());
    fit.scale(scale, scale);
    fit.translate(-bounds.center().x(), -bounds.center().y());
    return fit.map(outline);
}

} // namespace ornell
