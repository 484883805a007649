#include "dialogs/ZoomLevels.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace ornell {
namespace {

constexpr std::array kSteps{0.01, 0.02,      0.03, 0.05,      0.07, 0.1,  0.15, 0.2,
                            0.25, 1.0 / 3.0, 0.5,  2.0 / 3.0, 1.0,  1.5,  2.0,  3.0,
                            4.0,  6.0,       8.0,  12.0,      16.0, 24.0, 32.0};
static_assert(kSteps.front() == kMinZoom && kSteps.back() == kMaxZoom);

// A zoom reached by fitting may sit a rounding error away from a step; it counts as that
// step, so that the next step is a real change.
constexpr double kSameZoom = 1e-9;

// Zoomed extents stay well inside an int, with room for the viewport beside them.
constexpr double kMaxExtent = 1 << 30;

} // namespace

double zoomStepIn(double zoom) {
    const auto next = std::find_if(kSteps.begin(), kSteps.end(),
                                   [zoom](double step) { return step > zoom * (1 + kSameZoom); });
    return next == kSteps.end() ? zoom : *next;
}

double zoomStepOut(double zoom) {
    const auto next = std::find_if(kSteps.rbegin(), kSteps.rend(),
                                   [zoom](double step) { return step < zoom * (1 - kSameZoom); });
    return next == kSteps.rend() ? zoom : *next;
}

double fitZoom(QSize picture, QSize area) {
    if (picture.isEmpty() || area.isEmpty()) return 1;
    const double zoom = std::min(static_cast<double>(area.width()) / picture.width(),
                                 static_cast<double>(area.height()) / picture.height());
    return std::clamp(zoom, kMinZoom, 1.0);
}

double maxZoomFor(QSize picture) {
    const int longest = std::max(picture.width(), picture.height());
    return longest <= 0 ? kMaxZoom : std::min(kMaxZoom, kMaxExtent / longest);
}

int zoomedExtent(int pixels, double zoom) {
    return static_cast<int>(std::ceil(pixels * zoom - 1e-6));
}

} // namespace ornell
