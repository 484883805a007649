#pragma once

#include "collagewindows/GridLayout.h"

#include <QImage>
#include <QWidget>
#include <vector>

namespace ornell {

// One page of a picker (the free collage's backgrounds, the pattern page's patterns): up to
// eight thumbnails in two columns of four 60-pixel cells, every cell outlined in white, the
// one under the pointer in blue and the chosen one in orange. A left press on a cell other
// than the chosen one reports it.
class PickerCells : public QWidget {
    Q_OBJECT

public:
    static constexpr int kCell = 60;
    static constexpr int kGap = 4;
    static constexpr GridLayout kLayout{2, 4, 2 * kCell + kGap, 4 * kCell + 3 * kGap};
    static constexpr int kPerPage = kLayout.columns * kLayout.rows;

    explicit PickerCells(QWidget* parent = nullptr);

    // The page's thumbnails in cell order; a null image leaves its cell empty.
    void setThumbnails(std::vector<QImage> thumbnails);
    const QImage& thumbnail(int cell) const;
    int thumbnailCount() const { return static_cast<int>(m_thumbnails.size()); }
    // -1 for none.
    void setChosenCell(int cell);
    int chosenCell() const { return m_chosen; }
    QRect cellRect(int cell) const;
    int cellAt(QPoint point) const;

    QSize sizeHint() const override;

signals:
    void cellPressed(int cell);

protected:
    // What the cells show, under their outlines: the thumbnails, each centred in its cell.
    virtual void paintCells(QPainter& painter);

    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    std::vector<QImage> m_thumbnails;
    int m_hover = -1;
    int m_chosen = -1;
};

} // namespace ornell
