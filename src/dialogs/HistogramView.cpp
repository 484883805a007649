/*
 * Holds the histogram of one picture and paints one of its channels as bars. Each setter stores
 * its value and calls update, and paintEvent draws from that stored state. The scaling lives in
 * the static barHeights, which turns 256 counts into one bar per column, and the static draw
 * paints those bars, so both work with any counts, not only this widget's.
 */
#include "dialogs/HistogramView.h"

#include "raster/Rounding.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

namespace ornell {

// The widget starts from the histogram of an empty bitmap, so paintEvent has counts to index
// before setPicture is called.
HistogramView::HistogramView(QWidget* parent)
    : QWidget(parent)
    , m_histogram(Bitmap32{}) {
    setMinimumSize(64, 48);
}

void HistogramView::setPicture(const Bitmap32& picture) {
    m_histogram = Histogram(picture);
    update();
}

void HistogramView::setChannel(int channel) {
    // The bound comes from the histogram itself; an out-of-range number keeps the old channel and
    // triggers no repaint.
    if (channel < 0 || channel >= static_cast<int>(m_histogram.counts.size())) return;
    m_channel = channel;
    update();
}

void HistogramView::setScale(HistogramScale scale) {
    m_scale = scale;
    update();
}

void HistogramView::setBarColour(const QColor& colour) {
    m_barColour = colour;
    update();
}

std::vector<int> HistogramView::bars() const {
    // The heights follow the widget's current size, so they change after a resize.
    return barHeights(m_histogram.counts[m_channel], width(), height(), m_scale);
}

std::vector<int> HistogramView::barHeights(const std::array<std::int64_t, 256>& counts, int width,
                                           int height, HistogramScale scale) {
    std::vector<int> bars(static_cast<std::size_t>(std::max(width, 0)), 0);
    const std::int64_t top = *std::max_element(counts.begin(), counts.end());
    // All-zero counts or a height of 0 or less leave every bar at 0.
    if (top == 0 || height <= 0) return bars;
    const bool logarithmic = scale == HistogramScale::Logarithmic;
    // The logarithm of the tallest count, rounded, can be 0 (a tallest count of 1) or fall
    // below the logarithm itself (a tallest count of 4 gives 1 against 1.39): divide by at
    // least 1 and keep every bar inside the graph.
    const double divisor = std::max(1.0, RoundEven(logarithmic ? std::log(static_cast<double>(top))
                                                               : static_cast<double>(top)));
    for (int a = 0; a < width; ++a) {
        // A graph wider than 256 columns repeats a level rather than leaving gaps.
        const int first = a * 256 / width;
        // For 128 columns, column 0 covers levels 0..1; for 512 columns, columns 0 and 1 both
        // cover level 0 only, since last never falls below first.
        const int last = std::max(first, (a * 256 + 256) / width - 1);
        const std::int64_t d = *std::max_element(counts.begin() + first, counts.begin() + last + 1);
        // A level never counted leaves its column empty, so the logarithm of 0 is never taken.
        if (d == 0) continue;
        const double level =
            logarithmic ? std::log(static_cast<double>(d)) : static_cast<double>(d);
        // Linear, height 101, tallest 200, d 50: 50 × 100 / 200 = 25, plus 1 gives 26 rows. On the
        // logarithmic scale d 1 gives log 0 = 0, which still draws 1 row.
        bars[a] = std::clamp(RoundToInt(level * (height - 1) / divisor), 0, height - 1) + 1;
    }
    return bars;
}

void HistogramView::draw(QPainter& painter, const QRect& area,
                         const std::array<std::int64_t, 256>& counts, HistogramScale scale,
                         const QColor& barColour) {
    painter.fillRect(area, Qt::white);
    painter.setPen(barColour);
    const std::vector<int> bars = barHeights(counts, area.width(), area.height(), scale);
    // bottom is the last row inside the area; each line runs up bars[a] rows from it.
    const int bottom = area.top() + area.height() - 1;
    for (int a = 0; a < static_cast<int>(bars.size()); ++a)
        if (bars[a] > 0)
            painter.drawLine(area.left() + a, bottom, area.left() + a, bottom - bars[a] + 1);
}

QSize HistogramView::sizeHint() const {
    return {256, 128};
}

void HistogramView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    draw(painter, rect(), m_histogram.counts[m_channel], m_scale, m_barColour);
}

} // namespace ornell
