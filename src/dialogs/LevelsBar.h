#pragma once

#include <QColor>
#include <QString>
#include <QWidget>

#include <array>
#include <vector>

namespace ornell {

// A colour ramp of the levels 0..255 with triangular handles under it, each at a level. The
// bar only shows and reports: the mouse takes the handle nearest to where it is pressed and
// drags it (dragged, then released when it lets go); the keyboard moves the focused handle,
// by 1 with the arrow keys and by 16 with Page Up and Page Down (stepped), and Tab goes on to
// the next handle before it leaves the bar. Whoever listens decides where the handles stay
// and puts them there (setLevels).
class LevelsBar : public QWidget {
    Q_OBJECT

public:
    struct Handle {
        QColor fill;
        QString name;
    };
    // The margin left and right of the ramp, so that a handle at either end shows whole.
    static constexpr int kMargin = 3;
    static constexpr int kPageStep = 16;

    LevelsBar(std::vector<Handle> handles, QWidget* parent);

    // One level per handle, in the order of the handles.
    void setLevels(const std::vector<double>& levels);
    // The colour of each level 0..255.
    void setRamp(const std::array<QColor, 256>& ramp);

    // The handle the keyboard moves: the one last pressed or tabbed to.
    int activeHandle() const { return m_active; }
    void setActiveHandle(int handle);

    // Where a handle is drawn and where a pointer at x points, in levels.
    int handleX(int handle) const;
    double levelAt(int x) const;

    QSize sizeHint() const override;

signals:
    void dragged(int handle, double level);
    void released();
    void stepped(int handle, int levels);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    bool focusNextPrevChild(bool next) override;

private:
    int rampWidth() const { return width() - 2 * kMargin; }
    void drawHandle(QPainter& painter, int handle) const;
    void describeActiveHandle();

    std::vector<Handle> m_handles;
    std::vector<double> m_levels;
    std::array<QColor, 256> m_ramp;
    int m_active = 0;
    bool m_dragging = false;
};

} // namespace ornell
