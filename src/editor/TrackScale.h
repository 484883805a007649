#pragma once

#include <QSlider>
#include <functional>

namespace ornell {

// The zoom slider: a value from 5 to 10 in steps of any size (the zoom is value ÷ 10). Held
// in hundredths; a change runs OnChange only when the value really changes.
class ZoomSlider : public QSlider {
public:
    static constexpr double kMinimum = 5;
    static constexpr double kMaximum = 10;

    explicit ZoomSlider(QWidget* parent = nullptr);

    double level() const { return value() / 100.0; }
    // Clamped to 5..10.
    void setLevel(double value);

    std::function<void()> onChange;
};

} // namespace ornell
