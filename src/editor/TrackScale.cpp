/*
 * Slider holding a level from 5 to 10 in hundredths, so its positions run from 500 to 1000; it
 * starts at the maximum, and each value change calls onChange if one is set.
 */
#include "editor/TrackScale.h"

#include <algorithm>
#include <cmath>

namespace ornell {

ZoomSlider::ZoomSlider(QWidget* parent)
    : QSlider(Qt::Horizontal, parent) {
    setRange(static_cast<int>(kMinimum * 100), static_cast<int>(kMaximum * 100));
    setSingleStep(10);
    setPageStep(100);
    setValue(maximum());
    connect(this, &QSlider::valueChanged, this, [this] {
        if (onChange) onChange();
    });
}

void ZoomSlider::setLevel(double value) {
    setValue(static_cast<int>(std::nearbyint(std::clamp(value, kMinimum, kMaximum) * 100)));
}

} // namespace ornell
