#pragma once

#include <QColor>
#include <QImage>

namespace ornell {

// The blur every effect and the soft rectangle use, in one place so they all soften alike.

// The radius in pixels a softness gives: trunc(softness × 15), never negative.
int blurRadius(double softness);
// How far beyond a shape the blur of `radius` spreads it.
int blurReach(int radius);
// The image blurred with `radius`: two box passes of half the radius weigh the neighbours as
// a stack blur of the full radius does (exactly so for an even radius). Premultiplied in and
// out.
QImage softened(const QImage& image, int radius);
// The image's coverage (alpha) in one opaque colour, premultiplied.
QImage tinted(const QImage& image, QColor color);

} // namespace ornell
