#include "scene/SceneEffect.h"

#include "raster/BoxBlur.h"
#include "rasterqt/BitmapImage.h"

#include <QImage>
#include <QPainter>
#include <cmath>
#include <numbers>

namespace ornell {
namespace {

int blurRadius(double softness) {
    return static_cast<int>(softness * 15);
}

} // namespace

double ShadowEffect::margin() const {
    return std::abs(distance) + blurRadius(softness) + 1;
}

void ShadowEffect::paintBelow(QPainter& painter, const QImage& content, double margin) const {
    if (content.isNull()) return;
    // The shape: the content's coverage in the shadow colour, then softened. Three box
    // passes of half the radius come close to a stack blur of the full radius.
    QImage shape = content.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    {
        QPainter tint(&shape);
        tint.setCompositionMode(QPainter::CompositionMode_SourceIn);
        tint.fillRect(shape.rect(), QColor(color.red(), color.green(), color.blue()));
    }
    Bitmap32 soft = FromQImage(shape);
    BoxBlur(soft, blurRadius(softness) / 2, 3);
    const double angle = direction * std::numbers::pi / 180;
    painter.save();
    painter.setOpacity(painter.opacity() * opacity);
    painter.drawImage(
        QPointF(-margin + distance * std::cos(angle), -margin + distance * std::sin(angle)),
        ToPremultipliedImage(soft));
    painter.restore();
}

void ShadowEffect::write(QJsonObject& json) const {
    json["distance"] = distance;
    json["direction"] = direction;
    json["softness"] = softness;
    json["opacity"] = opacity;
    json["color"] = static_cast<qint64>(color.rgba());
}

void ShadowEffect::read(const QJsonObject& json) {
    distance = json["distance"].toDouble(distance);
    direction = json["direction"].toDouble(direction);
    softness = json["softness"].toDouble(softness);
    opacity = json["opacity"].toDouble(opacity);
    color = QColor::fromRgba(static_cast<QRgb>(json["color"].toInteger(color.rgba())));
}

std::unique_ptr<SceneEffect> ShadowEffect::clone() const {
    return std::make_unique<ShadowEffect>(*this);
}

std::unique_ptr<SceneEffect> makeEffect(const QString& kind) {
    if (kind == QLatin1String("shadow")) return std::make_unique<ShadowEffect>();
    return nullptr;
}

} // namespace ornell
