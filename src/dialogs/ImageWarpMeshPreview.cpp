/*
 * Paints a 96 × 96 picture of one stamp: grid lines every 8 pixels whose end points move with the
 * same brush profile and polar move as the mesh. Lines are brighter and greener where the weight
 * is higher.
 */
#include "dialogs/ImageWarpMeshPreview.h"

#include <QPainter>
#include <cmath>

namespace ornell {
namespace {

// 96 / 8 gives 12 cells on a side.
constexpr int kSide = 96;
constexpr int kGrid = 8;

} // namespace

ImageWarpMeshPreview::ImageWarpMeshPreview(QWidget* parent)
    : QWidget(parent) {
    setFixedSize(kSide, kSide);
}

QSize ImageWarpMeshPreview::sizeHint() const {
    return {kSide, kSide};
}

void ImageWarpMeshPreview::setBrush(const WarpBrushSettings& settings) {
    m_settings = settings;
    update();
}

void ImageWarpMeshPreview::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), Qt::black);
    painter.setRenderHint(QPainter::Antialiasing);
    const WarpBrushProfile brush(m_settings.pressure / 100.0f, m_settings.pinch / 100.0f,
                                 m_settings.feather / 100.0f);
    const float p = WarpToolParameter(m_settings.tool, m_settings.parameter);
    const float half = (kSide - 1) / 2.0f;
    // Where the grid point (u, v) (−1..1) goes, and how strongly it is moved.
    const auto moved = [&](float u, float v, float& weight) {
        weight = brush.weight(u, v);
        float r = std::sqrt(u * u + v * v);
        float theta = std::atan2(v, u);
        WarpPolar(m_settings.tool, p, r, theta);
        // Weight 0 leaves the point where it is and weight 1 puts it at the tool's target. Warp
        // leaves r and θ alone, so its grid only brightens.
        const float mu = u + weight * (r * std::cos(theta) - u);
        const float mv = v + weight * (r * std::sin(theta) - v);
        return QPointF(half * (mu + 1), half * (mv + 1));
    };
    // The last line, at 96, maps to 96 / 47.5 − 1 ≈ 1.02, just past the rim of the square.
    for (int line = 0; line <= kSide; line += kGrid) {
        for (int along = 0; along + kGrid <= kSide; along += kGrid) {
            for (const bool vertical : {false, true}) {
                const float a = (vertical ? line : along) / half - 1;
                const float b = (vertical ? along : line) / half - 1;
                const float c = (vertical ? line : along + kGrid) / half - 1;
                const float d = (vertical ? along + kGrid : line) / half - 1;
                float w1 = 0;
                float w2 = 0;
                const QPointF from = moved(a, b, w1);
                const QPointF to = moved(c, d, w2);
                // Weight 0 gives 80 and weight 1 gives 255; red and blue are half of that value.
                const int level = 80 + static_cast<int>(175 * std::max(w1, w2));
                painter.setPen(QColor(level / 2, level, level / 2));
                painter.drawLine(from, to);
            }
        }
    }
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(Qt::white);
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

} // namespace ornell
