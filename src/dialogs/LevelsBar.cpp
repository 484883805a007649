/*
 * Draws a levels ramp with triangular handles and turns mouse, key and focus events into signals,
 * but it never moves a handle itself. Handle positions change only through setLevels, which the
 * listener calls after each dragged or stepped signal. handleX and levelAt convert between levels
 * and pixels across the ramp's width between the two margins.
 */
#include "dialogs/LevelsBar.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPolygon>

#include <cmath>
#include <cstdlib>
#include <utility>

namespace ornell {
namespace {

// The ramp fills rows 0 to 11, each handle triangle runs from its tip at row 12 to its base at row
// 19, and the focus line fills rows 20 and 21.
constexpr int kRampHeight = 12;
constexpr int kHandleBottom = 19;
// Below the handles, a line marks the handle the keyboard moves while the bar has the focus.
constexpr int kBarHeight = 22;

} // namespace

LevelsBar::LevelsBar(std::vector<Handle> handles, QWidget* parent)
    : QWidget(parent)
    , m_handles(std::move(handles))
    , m_levels(m_handles.size(), 0.0) {
    // Levels start at 0 and the ramp stays black until setLevels and setRamp are called.
    m_ramp.fill(Qt::black);
    setFocusPolicy(Qt::StrongFocus);
    setFixedHeight(kBarHeight);
    setMinimumWidth(64);
    describeActiveHandle();
}

void LevelsBar::setLevels(const std::vector<double>& levels) {
    if (levels.size() != m_levels.size()) return;
    m_levels = levels;
    update();
}

void LevelsBar::setRamp(const std::array<QColor, 256>& ramp) {
    m_ramp = ramp;
    update();
}

void LevelsBar::setActiveHandle(int handle) {
    if (handle < 0 || handle >= static_cast<int>(m_handles.size())) return;
    m_active = handle;
    describeActiveHandle();
    update();
}

int LevelsBar::handleX(int handle) const {
    // With a 262-pixel-wide bar the ramp is 256 wide, so level 255 lands at 3 + 256 = 259 and
    // level 127.5 at 3 + 128 = 131.
    return kMargin + static_cast<int>(std::lround(rampWidth() * m_levels.at(handle) / 255.0));
}

double LevelsBar::levelAt(int x) const {
    // The result is not clamped: a pointer in the margins or beyond them gives a level below 0 or
    // above 255.
    return double(x - kMargin) / rampWidth() * 255.0;
}

QSize LevelsBar::sizeHint() const {
    return {256 + 2 * kMargin, kBarHeight};
}

void LevelsBar::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), palette().window());
    const int w = rampWidth();
    for (int x = 0; x < w; ++x)
        painter.fillRect(kMargin + x, 0, 1, kRampHeight, m_ramp[x * 256 / w]);
    for (int handle = 0; handle < static_cast<int>(m_handles.size()); ++handle)
        drawHandle(painter, handle);
    if (hasFocus())
        painter.fillRect(handleX(m_active) - 4, kHandleBottom + 1, 9,
                         kBarHeight - kHandleBottom - 1, palette().highlight());
}

void LevelsBar::drawHandle(QPainter& painter, int handle) const {
    const int x = handleX(handle);
    const QPolygon triangle{QPoint(x, kRampHeight), QPoint(x - 3, kHandleBottom),
                            QPoint(x + 3, kHandleBottom)};
    painter.setPen(Qt::black);
    painter.setBrush(m_handles[handle].fill);
    painter.drawPolygon(triangle);
}

void LevelsBar::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton || rampWidth() <= 0) return;
    const int x = event->position().toPoint().x();
    // On a tie the lower handle wins, so handles stacked at one spot give the first. The press
    // itself emits dragged, so the handle jumps straight to the pointer.
    int nearest = 0;
    for (int handle = 1; handle < static_cast<int>(m_handles.size()); ++handle)
        if (std::abs(x - handleX(handle)) < std::abs(x - handleX(nearest))) nearest = handle;
    setActiveHandle(nearest);
    m_dragging = true;
    emit dragged(m_active, levelAt(x));
}

void LevelsBar::mouseMoveEvent(QMouseEvent* event) {
    if (m_dragging) emit dragged(m_active, levelAt(event->position().toPoint().x()));
}

void LevelsBar::mouseReleaseEvent(QMouseEvent* event) {
    if (!m_dragging || event->button() != Qt::LeftButton) return;
    m_dragging = false;
    emit released();
}

void LevelsBar::keyPressEvent(QKeyEvent* event) {
    int levels = 0;
    switch (event->key()) {
    case Qt::Key_Left:
    case Qt::Key_Down:
        levels = -1;
        break;
    case Qt::Key_Right:
    case Qt::Key_Up:
        levels = 1;
        break;
    case Qt::Key_PageDown:
        levels = -kPageStep;
        break;
    case Qt::Key_PageUp:
        levels = kPageStep;
        break;
    // Other keys go on to QWidget so they can still reach the dialog. The keys above only report a
    // step, and the listener moves the handle.
    default:
        QWidget::keyPressEvent(event);
        return;
    }
    emit stepped(m_active, levels);
}

void LevelsBar::focusInEvent(QFocusEvent* event) {
    // Tabbing in starts at the first handle and back-tabbing at the last one; a click keeps the
    // current handle.
    if (event->reason() == Qt::TabFocusReason) setActiveHandle(0);
    if (event->reason() == Qt::BacktabFocusReason)
        setActiveHandle(static_cast<int>(m_handles.size()) - 1);
    QWidget::focusInEvent(event);
}

bool LevelsBar::focusNextPrevChild(bool next) {
    // Tab walks through the handles, and focus leaves the bar only past either end. Returning true
    // consumes the key.
    const int handle = m_active + (next ? 1 : -1);
    if (!hasFocus() || handle < 0 || handle >= static_cast<int>(m_handles.size()))
        return QWidget::focusNextPrevChild(next);
    setActiveHandle(handle);
    return true;
}

void LevelsBar::describeActiveHandle() {
    setAccessibleDescription(m_handles.empty() ? QString() : m_handles[m_active].name);
}

} // namespace ornell
