#pragma once

#include "collagewindows/GridLayout.h"

#include <QWidget>

namespace ornell {

// What the colour grid and the image grid share: square cells laid out in as many columns
// as the control's width holds, each outlined, the one under the pointer and the chosen one
// highlighted. A left press on a cell other than the chosen one chooses it.
class PickerGrid : public QWidget {
    Q_OBJECT

public:
    virtual int count() const = 0;
    int chosen() const { return m_chosen; } // -1 for none
    int hovered() const { return m_hover; } // -1 for none
    // A valid index other than the chosen one is chosen and announced; an invalid one
    // (-1) clears the choice and announces -1. Choosing the chosen one again does nothing.
    void select(int index);

    // The layout for the control's present width, and where item `index` lies in it.
    GridLayout layout() const;
    QRect cellRect(int index) const;
    // The preferred width with every row shown: layouts that ignore the height for a width
    // (stacked pages, fixed-size windows) must not cut the last row off.
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;

signals:
    void selected(int index);

protected:
    PickerGrid(int cell, int gap, int preferredWidth, QWidget* parent);

    virtual void drawItem(QPainter& painter, int index, const QRect& cell) const = 0;
    // Shown as the tool tip while the pointer is over the item.
    virtual QString itemHint(int /*index*/) const { return {}; }
    // After items were added or removed.
    void itemsChanged();

    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    int itemAt(const QPoint& point) const;
    void setHover(int index);

    int m_cell;
    int m_gap;
    int m_preferredWidth;
    int m_chosen = -1;
    int m_hover = -1;
};

} // namespace ornell
