#pragma once

#include <QAbstractListModel>
#include <QImage>
#include <QPainterPath>
#include <QString>
#include <QStyledItemDelegate>
#include <optional>
#include <vector>

namespace ornell {

// The items of the decoration list: symbol outlines (as path text, read when first drawn)
// or pictures (with a small copy for the list).
class DecorationCells : public QAbstractListModel {
public:
    static constexpr int PathTextRole = Qt::UserRole;
    static constexpr int OutlineRole = Qt::UserRole + 1;
    static constexpr int PictureRole = Qt::UserRole + 2;
    static constexpr int ThumbnailRole = Qt::UserRole + 3;

    using QAbstractListModel::QAbstractListModel;

    void clear();
    void setSymbols(std::vector<QString> pathTexts);
    // Appends a picture whose list copy fits a square of `thumbnailSide`.
    void addPicture(QImage picture, int thumbnailSide);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;

private:
    struct Item {
        QString pathText;
        QImage picture;
        QImage thumbnail;
        mutable std::optional<QPainterPath> outline;
    };
    std::vector<Item> m_items;
};

// Draws an item filling its cell less the margin: an outline filled in the text colour,
// or a picture fitted with its proportions kept.
class DecorationCellPainter : public QStyledItemDelegate {
public:
    static constexpr int kMargin = 4;

    using QStyledItemDelegate::QStyledItemDelegate;

    void setCellSide(int side) { m_side = side; }
    int cellSide() const { return m_side; }

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

private:
    int m_side = 48;
};

} // namespace ornell
