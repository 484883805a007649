/*
 * Paints a 256-level ramp one line per pixel, mapping each pixel along the length back to a level;
 * the channel selects grey, red, green or blue.
 */
#include "dialogs/CurveRamp.h"

#include <QPainter>

namespace ornell {
namespace {

constexpr int kThickness = 12;

} // namespace

CurveRamp::CurveRamp(Qt::Orientation orientation, int margin, QWidget* parent)
    : QWidget(parent)
    , m_orientation(orientation)
    , m_margin(margin) {
    // Starts from the identity curve, so the upper half matches the lower half until a curve is
    // set.
    for (int i = 0; i < 256; ++i) m_curve[i] = static_cast<std::uint8_t>(i);
    setFixedSize(sizeHint());
}

QSize CurveRamp::sizeHint() const {
    const int length = 256 + 2 * m_margin;
    return m_orientation == Qt::Horizontal ? QSize(length, kThickness) : QSize(kThickness, length);
}

void CurveRamp::setChannel(int channel) {
    m_channel = channel;
    update();
}

void CurveRamp::setCurve(const LevelTable& curve) {
    m_curve = curve;
    update();
}

QColor CurveRamp::colourOf(int level) const {
    switch (m_channel) {
    case 1:
        return {level, 0, 0};
    case 2:
        return {0, level, 0};
    case 3:
        return {0, 0, level};
    default:
        return {level, level, level};
    }
}

void CurveRamp::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const int length = (m_orientation == Qt::Horizontal ? width() : height()) - 2 * m_margin;
    // A widget no longer than its two margins draws nothing.
    if (length <= 0) return;
    for (int i = 0; i < length; ++i) {
        // Scales the pixel index to a level: a length of 256 gives each level one line and a
        // length of 512 gives each level two, and i < length keeps the level below 256.
        const int level = i * 256 / length;
        if (m_orientation == Qt::Horizontal) {
            const int x = m_margin + i, half = height() / 2;
            painter.setPen(colourOf(m_curve[level]));
            painter.drawLine(x, 0, x, half - 1);
            painter.setPen(colourOf(level));
            painter.drawLine(x, half, x, height() - 1);
        } else {
            // Reversed so that level 255 is at the top.
            painter.setPen(colourOf(255 - level));
            painter.drawLine(0, m_margin + i, width() - 1, m_margin + i);
        }
    }
}

} // namespace ornell
