/*
 * Builds the warp stamp: a brush weight over a square normalised to −1..1, times the move a tool's
 * polar transform gives each point, stored in 16.16 pixels. The mesh preview uses the same profile
 * and polar helpers.
 */
#include "dialogs/ImageWarpBrush.h"

#include <algorithm>
#include <cmath>

namespace ornell {
namespace {

constexpr float kFixedOne = 65536.0f;

// Rounds to the nearest value: 0.5 px becomes 32768.
std::int32_t ToFixed(float v) {
    return static_cast<std::int32_t>(std::lrint(v * kFixedOne));
}

float Fraction(int value) {
    return static_cast<float>(value) / 100.0f;
}

} // namespace

WarpBrushProfile::WarpBrushProfile(float pressure, float pinch, float feather)
    : m_pressure(std::clamp(pressure, 0.0f, 1.0f))
    , m_pinch(std::clamp(pinch, -1.0f, 1.0f))
    , m_feather(std::clamp(feather, 0.0f, 1.0f)) {}

float WarpBrushProfile::weight(float x, float y) const {
    const float d = std::sqrt(x * x + y * y);
    float pinchFactor = 0;
    if (d >= 1) {
        pinchFactor = 0;
    } else if (m_pinch == 1) {
        pinchFactor = 1;
    } else if (m_pinch == -1) {
        // Under the default rounding mode only d up to 0.5 rounds to 0, which gives a solid disc
        // of half the radius.
        pinchFactor = std::nearbyint(d) == 0 ? 1.0f : 0.0f;
    } else {
        // p turns pinch into the exponent of (1 − d^p)^(1/p). Pinch 0 gives p 1, the cone 1 − d;
        // pinch 0.5 gives p 2, the dome √(1 − d²). Negative pinch sharpens the profile toward a
        // point.
        const float p = m_pinch > 0 ? 1 / (1 - m_pinch) : m_pinch + 1;
        pinchFactor = std::pow(std::abs(1 - std::abs(std::pow(d, p))), 1 / p);
    }
    // Feather 0.12 keeps full weight up to d 0.88, then falls to 0 at the rim.
    const float featherFactor = m_feather > 0 ? std::clamp((1 - d) / m_feather, 0.0f, 1.0f) : 1.0f;
    return std::clamp(pinchFactor * featherFactor * m_pressure, 0.0f, 1.0f);
}

float WarpToolParameter(WarpTool tool, int value) {
    switch (tool) {
    case WarpTool::ZoomIn:
    case WarpTool::ZoomOut:
        return 1 - Fraction(value);
    case WarpTool::TwirlClockwise:
    case WarpTool::TwirlCounterClockwise:
        return Fraction(value);
    case WarpTool::Flower:
        return std::nearbyint(Fraction(value) * 16 + 1);
    case WarpTool::Warp:
        break;
    }
    return 0;
}

void WarpPolar(WarpTool tool, float p, float& r, float& theta) {
    switch (tool) {
    case WarpTool::ZoomIn:
        // Example with p 0.8 and r 0.5: (1 − 0.5·0.8)·0.1 = 0.06, so r becomes 0.44.
        r = r - (1 - (1 - r) * p) * 0.1f;
        break;
    case WarpTool::ZoomOut:
        r = r + (1 - (1 - r) * p) * 0.1f;
        break;
    case WarpTool::TwirlClockwise:
        theta = theta + p;
        break;
    case WarpTool::TwirlCounterClockwise:
        theta = theta - p;
        break;
    case WarpTool::Flower:
        r = r * std::sin(theta * p);
        break;
    case WarpTool::Warp:
        break;
    }
}

WarpMesh MakeWarpMesh(const WarpBrushSettings& settings) {
    const int size =
        std::clamp(settings.size, WarpBrushSettings::kMinSize, WarpBrushSettings::kMaxSize);
    const WarpBrushProfile brush(Fraction(settings.pressure), Fraction(settings.pinch),
                                 Fraction(settings.feather));
    const float p = WarpToolParameter(settings.tool, settings.parameter);
    const float last = static_cast<float>(size - 1); // the size is at least 5
    WarpMesh mesh;
    mesh.size = size;
    mesh.x.resize(static_cast<std::size_t>(size) * size);
    mesh.y.resize(mesh.x.size());
    for (int row = 0; row < size; ++row) {
        for (int col = 0; col < size; ++col) {
            // Column 0 maps to −1 and the last column maps to 1.
            const float u = 2 * static_cast<float>(col) / last - 1;
            const float v = 2 * static_cast<float>(row) / last - 1;
            const float w = brush.weight(u, v);
            float vx = w;
            float vy = w;
            if (settings.tool != WarpTool::Warp) {
                float r = std::sqrt(u * u + v * v);
                float theta = std::atan2(v, u);
                WarpPolar(settings.tool, p, r, theta);
                // Mapping back to pixels and subtracting the point itself gives the move. Example:
                // size 101, col 75, row 50 gives u 0.5. Zoom in moves r to 0.44, which lands at
                // 100·1.44/2 = 72, so vx = −3w.
                vx = w * (last * (r * std::cos(theta) + 1) / 2 - static_cast<float>(col));
                vy = w * (last * (r * std::sin(theta) + 1) / 2 - static_cast<float>(row));
            }
            const std::size_t i = static_cast<std::size_t>(row) * size + col;
            mesh.x[i] = ToFixed(vx);
            mesh.y[i] = ToFixed(vy);
        }
    }
    return mesh;
}

} // namespace ornell
