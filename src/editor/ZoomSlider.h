#pragma once

#include <QSlider>

namespace ornell {

// The editor's zoom slider, from 5 % to 800 %. Its positions are spaced by ratio, not by
// difference, so each notch of the way multiplies the zoom by the same factor and 100 % sits
// where the eye expects it. zoomChanged is raised only when the user moves the slider.
class ZoomSlider : public QSlider {
    Q_OBJECT

public:
    static constexpr double kMinimum = 0.05;
    static constexpr double kMaximum = 8;

    explicit ZoomSlider(QWidget* parent = nullptr);

    // The zoom the slider stands at.
    double zoom() const;
    // Shows a zoom (clamped to the range) without raising zoomChanged.
    void showZoom(double zoom);

signals:
    void zoomChanged(double zoom);
};

} // namespace ornell
