#pragma once

#include "raster/Histogram.h"

#include <QColor>
#include <QWidget>

#include <array>
#include <cstdint>
#include <vector>

class QPainter;

namespace ornell {

enum class HistogramScale { Linear, Logarithmic };

// The counts of one channel of a picture (0 value, 1 red, 2 green, 3 blue) as vertical bars
// on white, one column per pixel of the graph, the tallest count reaching the top. The
// logarithmic scale shows rare levels beside common ones.
class HistogramView : public QWidget {
    Q_OBJECT

public:
    explicit HistogramView(QWidget* parent = nullptr);

    // Counts the levels of the picture and redraws.
    void setPicture(const Bitmap32& picture);
    // 0..3; other numbers are ignored.
    void setChannel(int channel);
    void setScale(HistogramScale scale);
    void setBarColour(const QColor& colour);

    int channel() const { return m_channel; }
    HistogramScale scale() const { return m_scale; }
    const Histogram& histogram() const { return m_histogram; }

    // The bars of the current channel and scale for the widget's present size (see barHeights).
    std::vector<int> bars() const;

    // The bar of each of `width` columns of a graph `height` pixels high, as the number of
    // rows it covers from the bottom: column a shows the largest count among the levels it
    // covers, scaled against the tallest. A column without pixels gives 0, any other at
    // least 1 (a level counted once shows in the logarithmic scale) and at most `height`.
    static std::vector<int> barHeights(const std::array<std::int64_t, 256>& counts, int width,
                                       int height, HistogramScale scale);
    // Draws white with the bars of `counts` into `area` (for a graph drawn over a histogram).
    static void draw(QPainter& painter, const QRect& area,
                     const std::array<std::int64_t, 256>& counts, HistogramScale scale,
                     const QColor& barColour);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Histogram m_histogram;
    int m_channel = 0;
    HistogramScale m_scale = HistogramScale::Linear;
    QColor m_barColour = Qt::black;
};

} // namespace ornell
