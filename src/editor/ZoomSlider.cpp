#include "editor/ZoomSlider.h"

#include <algorithm>
#include <cmath>

namespace ornell {

ZoomSlider::ZoomSlider(QWidget* parent)
    : QSlider(Qt::Horizontal, parent) {
    setRange(static_cast<int>(kMinimum * 100), static_cast<int>(kMaximum * 100));
    setSingleStep(10);
    setPageStep(100);
    setValue(maximum());
    connect(this, &QSlider::valueChanged, this, [this] { emit levelChanged(level()); });
}

void ZoomSlider::setLevel(double level) {
    setValue(static_cast<int>(std::nearbyint(std::clamp(level, kMinimum, kMaximum) * 100)));
}

} // namespace ornell
