/*
 * Maps a zoom to a slider position as round(log2(zoom) × 100), so each doubling spans 100
 * positions: 0.05 maps to −432, 1 to 0 and 8 to 300.
 */
#include "editor/ZoomSlider.h"

#include <QSignalBlocker>
#include <algorithm>
#include <cmath>

namespace ornell {
namespace {

// Slider positions per doubling of the zoom.
constexpr double kStepsPerDoubling = 100;

int position(double zoom) {
    return static_cast<int>(std::lround(std::log2(zoom) * kStepsPerDoubling));
}

} // namespace

ZoomSlider::ZoomSlider(QWidget* parent)
    : QSlider(Qt::Horizontal, parent) {
    setRange(position(kMinimum), position(kMaximum));
    setSingleStep(static_cast<int>(kStepsPerDoubling / 4));
    setPageStep(static_cast<int>(kStepsPerDoubling));
    showZoom(1);
    connect(this, &QSlider::valueChanged, this, [this] { emit zoomChanged(zoom()); });
}

double ZoomSlider::zoom() const {
    // Clamped because the rounded end positions can map back just outside the range; for example,
    // −432 gives about 0.04995.
    return std::clamp(std::exp2(value() / kStepsPerDoubling), kMinimum, kMaximum);
}

void ZoomSlider::showZoom(double zoom) {
    // Blocks valueChanged, so zoomChanged comes only from the user's moves.
    const QSignalBlocker quiet(this);
    setValue(position(std::clamp(zoom, kMinimum, kMaximum)));
}

} // namespace ornell
