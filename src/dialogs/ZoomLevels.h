#pragma once

#include <QSize>

namespace ornell {

// The zooms of a picture view: how many view pixels one picture pixel takes across. The
// zoom buttons and the wheel walk a ladder of steps between kMinZoom and kMaxZoom; fitting
// may land between two steps.
inline constexpr double kMinZoom = 0.01;
inline constexpr double kMaxZoom = 32;

// The first step of the ladder above `zoom`, or `zoom` itself at the top.
double zoomStepIn(double zoom);
// The first step of the ladder below `zoom`, or `zoom` itself at the bottom.
double zoomStepOut(double zoom);

// The largest zoom at which `picture` shows whole inside `area`, but never above 100 %: a
// small picture is judged best at its real size (zooming in still enlarges it). 1 when
// either is empty.
double fitZoom(QSize picture, QSize area);

// The highest zoom for `picture`: kMaxZoom, or less where the zoomed picture would pass the
// scroll bars' integer range.
double maxZoomFor(QSize picture);

// How many whole view pixels `pixels` picture pixels reach into at `zoom`. An overshoot
// below a millionth of a view pixel (the rounding error of a fitted zoom) does not count,
// so a fitted picture never needs a scroll bar.
int zoomedExtent(int pixels, double zoom);

} // namespace ornell
