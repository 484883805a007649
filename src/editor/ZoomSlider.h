#pragma once

#include <QSlider>

namespace ornell {

// The zoom slider: a level from 5 to 10 in steps of any size (the zoom is level ÷ 10), held
// in hundredths. levelChanged is raised only when the level really changes.
class ZoomSlider : public QSlider {
    Q_OBJECT

public:
    static constexpr double kMinimum = 5;
    static constexpr double kMaximum = 10;

    explicit ZoomSlider(QWidget* parent = nullptr);

    double level() const { return value() / 100.0; }
    // Clamped to 5..10.
    void setLevel(double level);

signals:
    void levelChanged(double level);
};

} // namespace ornell
