/*
 * A list model holding either symbol path texts or pictures with thumbnails, and the delegate that
 * draws them. setSymbols and clear reset the whole model, while addPicture appends one row; data
 * hands each kind out under its own roles, parsing a symbol's outline on first request and keeping
 * it. The painter asks for the thumbnail role to tell the kinds apart, and sizes cells from the
 * list's grid when it has one.
 */
#include "editor/DecorationCells.h"

#include "dialogs/SymbolCells.h"
#include "scene/PathData.h"

#include <QApplication>
#include <QListView>
#include <QPainter>

namespace ornell {

void DecorationCells::clear() {
    beginResetModel();
    m_items.clear();
    endResetModel();
}

void DecorationCells::setSymbols(std::vector<QString> pathTexts) {
    beginResetModel();
    m_items.clear();
    m_items.reserve(pathTexts.size());
    // The texts are moved in; picture, thumbnail and outline stay empty, and the null picture is
    // what marks a row as a symbol.
    for (QString& text : pathTexts) m_items.push_back({std::move(text), {}, {}, {}});
    endResetModel();
}

void DecorationCells::addPicture(QImage picture, int thumbnailSide) {
    const int row = rowCount();
    beginInsertRows({}, row, row);
    // A 400 × 200 picture with side 96 gives a 96 × 48 thumbnail; the full picture is kept for
    // choosing.
    QImage thumbnail =
        picture.scaled(thumbnailSide, thumbnailSide, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    m_items.push_back({{}, std::move(picture), std::move(thumbnail), {}});
    endInsertRows();
}

int DecorationCells::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(m_items.size());
}

QVariant DecorationCells::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= rowCount()) return {};
    const Item& item = m_items[static_cast<std::size_t>(index.row())];
    switch (role) {
    case PathTextRole:
        return item.picture.isNull() ? QVariant(item.pathText) : QVariant();
    case OutlineRole:
        if (!item.picture.isNull()) return {};
        // Parsed only once; the mutable cache lets this const method keep the result.
        if (!item.outline) item.outline = readPathData(item.pathText);
        return QVariant::fromValue(*item.outline);
    case PictureRole:
        return item.picture.isNull() ? QVariant() : QVariant(item.picture);
    case ThumbnailRole:
        return item.thumbnail.isNull() ? QVariant() : QVariant(item.thumbnail);
    case Qt::AccessibleTextRole:
        // Rows are named by their 1-based position for assistive tools.
        return QString::number(index.row() + 1);
    default:
        return {};
    }
}

void DecorationCellPainter::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                  const QModelIndex& index) const {
    QStyleOptionViewItem cell = option;
    initStyleOption(&cell, index);
    const QWidget* view = option.widget;
    QStyle* style = view ? view->style() : QApplication::style();
    style->drawPrimitive(QStyle::PE_PanelItemViewItem, &cell, painter, view);

    const QVariant thumbnail = index.data(DecorationCells::ThumbnailRole);
    // No thumbnail means a symbol row.
    if (!thumbnail.isValid()) {
        paintOutlineCell(*painter, option,
                         index.data(DecorationCells::OutlineRole).value<QPainterPath>(), kMargin);
        return;
    }
    const QRectF inside = QRectF(option.rect).adjusted(kMargin, kMargin, -kMargin, -kMargin);
    const QImage image = thumbnail.value<QImage>();
    QSizeF size = image.size();
    // Example: a 96 × 96 cell less 4 on each side leaves 88 × 88; a 96 × 48 thumbnail scales to 88
    // × 44 and is centred, 22 below the inner top.
    size.scale(inside.size(), Qt::KeepAspectRatio);
    QRectF place(QPointF(), size);
    place.moveCenter(inside.center());
    painter->save();
    painter->setRenderHint(QPainter::SmoothPixmapTransform);
    painter->drawImage(place, image);
    painter->restore();
}

QSize DecorationCellPainter::sizeHint(const QStyleOptionViewItem& option,
                                      const QModelIndex&) const {
    // A list that fits its cells to its width says how large they are.
    if (const auto* list = qobject_cast<const QListView*>(option.widget);
        list && list->gridSize().isValid())
        return list->gridSize();
    return {m_side, m_side};
}

} // namespace ornell
