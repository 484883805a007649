#pragma once

#include "raster/Histogram.h"

#include <QWidget>

namespace ornell {

class CurvesEditing;

// The graph of the curves tool: the histogram of the channel shown, a grid, the channel's
// curve and, for a smooth curve, its points, over levels 0..255 both ways (output 255 at the
// top). The pointer drags points or draws a free curve. From the keyboard, Tab and Shift+Tab
// choose the next or previous point (and leave the graph past the last or first), the arrow
// keys move it by 1 level, Page Up and Page Down by 16, and Delete removes it.
class CurvesGraph : public QWidget {
    Q_OBJECT

public:
    // Space around the levels so that the end points can be seen and grabbed.
    static constexpr int kMargin = 3;

    CurvesGraph(CurvesEditing& editing, QWidget* parent);

    // The picture whose histogram is shown behind the curve.
    void setPicture(const Bitmap32& picture);
    const Histogram& histogram() const { return m_histogram; }

    // The level under a position of the widget, held inside 0..255 (input along x, output
    // along y with 255 at the top), and back.
    QPoint levelsAt(QPoint position) const;
    QPoint positionOf(QPoint levels) const;

    QSize sizeHint() const override;

signals:
    // The curves changed while the pointer is held.
    void changed();
    // An edit ended: the pointer let go, or a key moved or removed a point.
    void edited();
    // The levels under the pointer, or of the point a key moved or chose.
    void levelsShown(int x, int level);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    bool focusNextPrevChild(bool next) override;

private:
    QRect levelsArea() const;
    void showSelectedPoint();
    void updatePointer(int x);

    CurvesEditing& m_editing;
    Histogram m_histogram;
};

} // namespace ornell
