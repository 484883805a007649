#pragma once

#include "raster/LookupTable.h"

#include <QWidget>

namespace ornell {

// A colour ramp beside the curves graph in the colour of the channel shown (grey for the
// value channel). Along the output levels (vertical) it runs from full intensity at the top to
// black. Along the input levels (horizontal) its upper half shows what the curve makes of
// each level and its lower half the level itself, so the two can be compared.
class CurveRamp : public QWidget {
    Q_OBJECT

public:
    // The ramp is as long as the graph and leaves its margin free at both ends.
    CurveRamp(Qt::Orientation orientation, int margin, QWidget* parent);

    void setChannel(int channel);
    void setCurve(const LevelTable& curve);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor colourOf(int level) const;

    Qt::Orientation m_orientation;
    int m_margin;
    int m_channel = 0;
    LevelTable m_curve{};
};

} // namespace ornell
