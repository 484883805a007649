/*
 * Converts 8-bit RGB colours to and from double-precision HSL and HSV with components in 0..1. The
 * forward conversions scale the channels by 1/255, return hue and saturation 0 for greys, and
 * place the hue by which channel is largest. The inverse conversions rebuild each channel with
 * ToByte, which rounds and clamps to 0..255, and return alpha 0.
 */
#include "raster/ColorModels.h"
#include "raster/Rounding.h"

#include <algorithm>
#include <cmath>

namespace ornell {

namespace {

constexpr double kScale = 1.0 / 255.0;

int ToByte(double v) {
    const double x = RoundEven(255.0 * v);
    return x >= 255.0 ? 255 : x >= 0.0 ? static_cast<int>(x) : 0;
}

struct RGBDouble {
    double r, g, b;
};

RGBDouble Scaled(Color32 c) {
    return {RedComponent(c) * kScale, GreenComponent(c) * kScale, BlueComponent(c) * kScale};
}

// Brings h into 0..1 by adding or subtracting 1 once.
double WrapOnce(double h) {
    if (h < 0.0) return h + 1.0;
    if (h > 1.0) return h - 1.0;
    return h;
}

double HueChannel(double m1, double m2, double h) {
    h = WrapOnce(h);
    if (6.0 * h < 1.0) return m1 + (m2 - m1) * 6.0 * h;
    if (2.0 * h < 1.0) return m2;
    if (3.0 * h < 2.0) return m1 + (m2 - m1) * (2.0 / 3.0 - h) * 6.0;
    return m1;
}

} // namespace

HSLDouble RGBToHSLDouble(Color32 c) {
    const auto [r, g, b] = Scaled(c);
    const double mx = std::max(r, std::max(g, b)), mn = std::min(r, std::min(g, b));
    const double l = (mx + mn) / 2.0;
    if (mx == mn) return {0.0, 0.0, l};
    const double d = mx - mn;
    const double s = l >= 0.5 ? d / (2.0 - mx - mn) : d / (mx + mn);
    // Example (1, 0.5, 0): d = 1, dg = 0.5833 and db = 0.6667, so h = db − dg = 1/12; l = 0.5 and
    // s = 1.
    auto delta = [&](double channel) { return ((mx - channel) / 6.0 + d / 2.0) / d; };
    const double dr = delta(r), dg = delta(g), db = delta(b);
    double h;
    // When channels tie for the maximum, red is checked before green and green before blue.
    if (r == mx)
        h = db - dg;
    else if (g == mx)
        h = 1.0 / 3.0 + dr - db;
    else
        h = 2.0 / 3.0 + dg - dr;
    return {WrapOnce(h), s, l};
}

Color32 HSLDoubleToRGB(const HSLDouble& hsl) {
    if (hsl.s == 0.0) return Gray32(ToByte(hsl.l), 0);
    const double m2 = hsl.l > 0.5 ? hsl.s + hsl.l - hsl.s * hsl.l : hsl.l * (hsl.s + 1.0);
    const double m1 = 2.0 * hsl.l - m2;
    // Red samples the hue a third ahead and blue a third behind: l = 0.5, s = 1, h = 0 gives m2 =
    // 1, m1 = 0 and the colour (255, 0, 0).
    return Rgba(ToByte(HueChannel(m1, m2, hsl.h + 1.0 / 3.0)), ToByte(HueChannel(m1, m2, hsl.h)),
                ToByte(HueChannel(m1, m2, hsl.h - 1.0 / 3.0)), 0);
}

HSVDouble RGBToHSVDouble(Color32 c) {
    const auto [r, g, b] = Scaled(c);
    const double mx = std::max(r, std::max(g, b)), mn = std::min(r, std::min(g, b));
    const double d = mx - mn;
    if (mx == 0.0 || d == 0.0) return {0.0, 0.0, mx};
    double h;
    if (r == mx)
        h = (g - b) / d;
    else if (g == mx)
        h = (b - r) / d + 2.0;
    else
        h = (r - g) / d + 4.0;
    h = h / 6.0;
    if (h < 0.0) h = h + 1.0;
    return {h, d / mx, mx};
}

Color32 HSVDoubleToRGB(const HSVDouble& hsv) {
    const double v = hsv.v, s = hsv.s;
    if (s == 0.0) return Gray32(ToByte(v), 0);
    // The floor wraps any hue, negative or above 1, into 0..1 before it is cut into six sectors; f
    // is the position inside the sector.
    const double h6 = (hsv.h - std::floor(hsv.h)) * 6.0;
    // Casting NaN to int is undefined, so a NaN hue uses sector 0.
    const int sector = std::isnan(h6) ? 0 : static_cast<int>(h6);
    const double f = h6 - sector;
    const int V = ToByte(v), p = ToByte(v * (1.0 - s)), q = ToByte(v * (1.0 - s * f)),
              t = ToByte(v * (1.0 - s * (1.0 - f)));
    switch (sector) {
    case 0:
        return Rgba(V, t, p, 0);
    case 1:
        return Rgba(q, V, p, 0);
    case 2:
        return Rgba(p, V, t, 0);
    case 3:
        return Rgba(p, q, V, 0);
    case 4:
        return Rgba(t, p, V, 0);
    default:
        return Rgba(V, p, q, 0);
    }
}

} // namespace ornell
