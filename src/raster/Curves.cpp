/*
 * Holds the curve points and level tables of the tone channels, and rebuilds a smooth channel's
 * table as a Catmull-Rom spline through its used points. CalculateCurve takes the points whose x
 * is not −1, in slot order. It fills flat runs beyond the end points, plots each segment by
 * forward differencing, then writes the points themselves so they land exactly. SetPoint only
 * stores a coordinate, so a table reflects new points only after CalculateCurve; Evaluate reads
 * the tables through EvaluateToneChannels.
 */
#include "raster/Curves.h"
#include "raster/Rounding.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace ornell {

namespace {

bool ValidChannel(int channel) {
    return channel >= 0 && channel < kToneChannels;
}

int Level(double v) {
    return static_cast<int>(std::clamp(RoundEven(v), 0.0, 255.0));
}

using Matrix = std::array<std::array<double, 4>, 4>;

// a × b, each entry summed left to right.
Matrix Multiply(const Matrix& a, const Matrix& b) {
    Matrix ab{};
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j)
            ab[i][j] =
                a[i][0] * b[0][j] + a[i][1] * b[1][j] + a[i][2] * b[2][j] + a[i][3] * b[3][j];
    return ab;
}

// Plots the Catmull-Rom segment from p2 to p3 (p1 and p4 steer it) into the curve by forward
// differences over 1,000 steps.
void PlotSegment(LevelTable& curve, CurvePoint p1, CurvePoint p2, CurvePoint p3, CurvePoint p4) {
    // Catmull-Rom basis: multiplied by the four points' rows, it gives the cubic's coefficients
    // for t³, t², t and 1.
    static constexpr Matrix basis = {{{-0.5, 1.5, -1.5, 0.5},
                                      {1.0, -2.5, 2.0, -0.5},
                                      {-0.5, 0.0, 0.5, 0.0},
                                      {0.0, 1.0, 0.0, 0.0}}};
    constexpr double d = 0.001;
    const double d2 = d * d, d3 = d * d * d;
    // Turns those coefficients into the value at t = 0 and the exact first, second and third
    // differences for steps of d = 0.001, so 1,000 additions walk t from 0 to 1.
    const Matrix forward = {{{0.0, 0.0, 0.0, 1.0},
                             {d3, d2, d, 0.0},
                             {6 * d3, 2 * d2, 0.0, 0.0},
                             {6 * d3, 0.0, 0.0, 0.0}}};
    auto row = [](CurvePoint p) {
        return std::array<double, 4>{static_cast<double>(p.x), static_cast<double>(p.y), 0.0, 0.0};
    };
    const Matrix geometry = {row(p1), row(p2), row(p3), row(p4)};
    const Matrix deltas = Multiply(forward, Multiply(basis, geometry));

    double x = deltas[0][0], dx = deltas[1][0], dx2 = deltas[2][0];
    const double dx3 = deltas[3][0];
    double y = deltas[0][1], dy = deltas[1][1], dy2 = deltas[2][1];
    const double dy3 = deltas[3][1];
    // deltas[0] is the constant term, which the basis makes equal to p2.
    int lastx = Level(x), lasty = Level(y);
    curve[lastx] = static_cast<std::uint8_t>(lasty);
    for (int step = 0; step < 1000; ++step) {
        x += dx;
        dx += dx2;
        dx2 += dx3;
        y += dy;
        dy += dy2;
        dy2 += dy3;
        const int newx = Level(x), newy = Level(y);
        // A new y in a column already written overwrites it, so each column keeps the last level
        // the segment reached there.
        if (newx != lastx || newy != lasty) {
            curve[newx] = static_cast<std::uint8_t>(newy);
            lastx = newx;
            lasty = newy;
        }
    }
}

} // namespace

CurvesModel::CurvesModel() {
    ResetAll();
}

void CurvesModel::ResetChannel(int channel) {
    if (!ValidChannel(channel)) return;
    CurveChannel& c = m_channels[channel];
    for (int i = 0; i < 256; ++i) c.curve[i] = static_cast<std::uint8_t>(i);
    c.points.fill({-1, -1});
    c.points[0] = {0, 0};
    c.points[kCurvePoints - 1] = {255, 255};
}

void CurvesModel::ResetAll() {
    for (int c = 0; c < kToneChannels; ++c) {
        ResetChannel(c);
        // ResetChannel leaves the type alone, so it is set here.
        m_channels[c].type = kSmoothCurve;
    }
}

void CurvesModel::SetPoint(int channel, int index, int value, int which) {
    if (!ValidChannel(channel) || index < 0 || index >= kCurvePoints || which < 0 || which > 1)
        return;
    // The value is stored unchecked; CalculateCurve later clamps it, and x = −1 empties the slot.
    CurvePoint& p = m_channels[channel].points[index];
    (which == 0 ? p.x : p.y) = value;
}

int CurvesModel::GetCurveType(int channel) const {
    return m_channels[ValidChannel(channel) ? channel : 0].type;
}

void CurvesModel::SetCurveType(int channel, int type) {
    if (ValidChannel(channel)) m_channels[channel].type = type;
}

void CurvesModel::CalculateCurve(int channel) {
    if (!ValidChannel(channel)) return;
    CurveChannel& c = m_channels[channel];
    if (c.type != kSmoothCurve) return;
    std::vector<CurvePoint> used;
    // Slot order, not x order; empty slots in between are skipped.
    for (const CurvePoint& p : c.points)
        if (p.x != -1) used.push_back(p);
    if (used.empty()) return;

    const CurvePoint first = used.front(), last = used.back();
    // Example: a first point (30, 10) sets levels 0..29 to 10, and a last point (220, 250) sets
    // levels 220..255 to 250.
    for (int i = 0; i < Clamp255(first.x); ++i)
        c.curve[i] = static_cast<std::uint8_t>(Clamp255(first.y));
    for (int i = Clamp255(last.x); i < 256; ++i)
        c.curve[i] = static_cast<std::uint8_t>(Clamp255(last.y));

    const int n = static_cast<int>(used.size());
    // A missing neighbour repeats the end point: with A, B, C the segments are (A, A, B, C) and
    // (A, B, C, C); a single point gives no segment.
    for (int i = 0; i + 1 < n; ++i)
        PlotSegment(c.curve, used[std::max(i - 1, 0)], used[i], used[i + 1],
                    used[std::min(i + 2, n - 1)]);

    for (const CurvePoint& p : used)
        c.curve[Clamp255(p.x)] = static_cast<std::uint8_t>(Clamp255(p.y));
}

double CurvesModel::Evaluate(int channelCount, int channel, double v) const {
    return EvaluateToneChannels(channelCount, channel, v, [this](int j, double v) {
        const LevelTable& curve = m_channels.at(j).curve;
        if (v < 0.0) return curve[0] / 255.0;
        if (v >= 1.0) return curve[255] / 255.0;
        const double scaled = 255.0 * v;
        // Example: v = 0.5 gives 127.5, so i = 127, t = 0.5, and the result is the mean of levels
        // 127 and 128, over 255.
        const int i = static_cast<int>(std::floor(scaled));
        const double t = scaled - i;
        return ((1.0 - t) * curve[i] + t * curve[std::min(i + 1, 255)]) / 255.0;
    });
}

} // namespace ornell
