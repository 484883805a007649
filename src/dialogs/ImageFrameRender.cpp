#include "dialogs/ImageFrameRender.h"

#include "rasterqt/BitmapImage.h"

#include <QPainter>
#include <algorithm>

namespace ornell {
namespace {

// One corner of the outline: the path arrives at `from` and leaves at `to`; `corner` is
// the rectangle's corner; `convexCentre` the centre of the rounding ellipse inside it;
// `convexStart` the angle (Qt's degrees, counter-clockwise) at which a convex arc begins.
struct Corner {
    QPointF from, to, corner, convexCentre;
    double convexStart;
};

void addCorner(QPainterPath& path, const Corner& c, CornerStyle style, double rx, double ry) {
    switch (style) {
    case CornerStyle::Round:
        path.arcTo(QRectF(c.convexCentre - QPointF(rx, ry), QSizeF(2 * rx, 2 * ry)), c.convexStart,
                   -90);
        break;
    case CornerStyle::Bevel:
        path.lineTo(c.to);
        break;
    case CornerStyle::InnerRound:
        // The ellipse centred on the corner itself, swept the other way: the edge bows
        // into the shape. Its arc starts opposite the convex one.
        path.arcTo(QRectF(c.corner - QPointF(rx, ry), QSizeF(2 * rx, 2 * ry)), c.convexStart + 90,
                   90);
        break;
    case CornerStyle::InnerLine:
        // Two straight segments through a point 0.45 of the radii short of the corner's
        // far side, so the notch bows inward like the concave arc.
        path.lineTo(c.corner + 0.55 * ((c.from - c.corner) + (c.to - c.corner)));
        path.lineTo(c.to);
        break;
    }
}

} // namespace

QPainterPath frameOutline(const QRectF& rect, CornerStyle corner, double radiusX, double radiusY) {
    QPainterPath path;
    const double rx = std::clamp(radiusX, 0.0, rect.width() / 2);
    const double ry = std::clamp(radiusY, 0.0, rect.height() / 2);
    if (rx == 0 && ry == 0) {
        path.addRect(rect);
        return path;
    }
    const double l = rect.left(), t = rect.top(), r = rect.right(), b = rect.bottom();
    const Corner corners[4] = {
        {{r - rx, t}, {r, t + ry}, {r, t}, {r - rx, t + ry}, 90},
        {{r, b - ry}, {r - rx, b}, {r, b}, {r - rx, b - ry}, 0},
        {{l + rx, b}, {l, b - ry}, {l, b}, {l + rx, b - ry}, 270},
        {{l, t + ry}, {l + rx, t}, {l, t}, {l + rx, t + ry}, 180},
    };
    path.moveTo(l + rx, t);
    for (const Corner& c : corners) {
        path.lineTo(c.from);
        addCorner(path, c, corner, rx, ry);
    }
    path.closeSubpath();
    return path;
}

std::vector<double> frameDashPattern(FrameDash dash) {
    switch (dash) {
    case FrameDash::Dash:
        return {3, 1};
    case FrameDash::Dot:
        return {1, 1};
    case FrameDash::DashDot:
        return {3, 1, 1, 1};
    case FrameDash::DashDotDot:
        return {3, 1, 1, 1, 1, 1};
    case FrameDash::Solid:
    case FrameDash::Custom:
        break;
    }
    return {};
}

Bitmap32 renderImageFrame(const Bitmap32& picture, const FrameParameters& parameters) {
    const int b = std::max(parameters.width, 0);
    const int width = picture.Width() + b, height = picture.Height() + b;
    if (width <= 0 || height <= 0) return {};
    QImage result(width, height, QImage::Format_ARGB32_Premultiplied);
    result.fill(Qt::transparent);
    const QPainterPath outline = frameOutline(QRectF(0, 0, width, height), parameters.corner,
                                              parameters.radiusX, parameters.radiusY);
    QPainter painter(&result);
    painter.setRenderHint(QPainter::Antialiasing, true);
    // The picture stays inside the outline, so shaped corners cut it off.
    painter.setClipPath(outline);
    painter.drawImage(QPointF(b / 2.0, b / 2.0), ToPremultipliedImage(picture));
    painter.setClipping(false);
    if (b > 0) {
        const QBrush paint = parameters.useImage && !parameters.brush.Empty()
                                 ? QBrush(ToPremultipliedImage(parameters.brush))
                                 : QBrush(QColor::fromRgb(parameters.color | 0xFF000000u));
        QPen pen(paint, b, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin);
        const std::vector<double> dashes = frameDashPattern(parameters.dash);
        if (!dashes.empty()) {
            pen.setDashPattern(QList<qreal>(dashes.begin(), dashes.end()));
            pen.setDashOffset(0);
        }
        painter.strokePath(outline, pen);
    }
    painter.end();
    return FromQImage(result);
}

} // namespace ornell
