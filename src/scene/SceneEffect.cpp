/*
 * Implements the drop shadow and the factory that turns an effect's kind name into a fresh effect.
 * The shadow reserves room for its offset and blur through margin, then paintBelow draws a tinted,
 * blurred copy of the object's image, offset along its direction; write and read carry its five
 * parameters, and read clamps each one.
 */
#include "scene/SceneEffect.h"

#include "scene/JsonValues.h"
#include "scene/ObjectEffects.h"
#include "scene/SoftBlur.h"

#include <QImage>
#include <QPainter>
#include <cmath>
#include <numbers>

namespace ornell {

double ShadowEffect::margin(const QSizeF&) const {
    // The offset can point either way, so its absolute value counts toward the reach.
    return std::abs(distance) + blurReach(blurRadius(softness)) + 1;
}

void ShadowEffect::paintBelow(QPainter& painter, const QImage& content, double margin) const {
    if (content.isNull()) return;
    const double angle = direction * std::numbers::pi / 180;
    painter.save();
    painter.setOpacity(painter.opacity() * opacity);
    // Drawing at -margin puts the image back over the box; distance 3 at 90° then adds (0, 3),
    // three pixels straight down.
    painter.drawImage(
        QPointF(-margin + distance * std::cos(angle), -margin + distance * std::sin(angle)),
        softened(tinted(content, color), blurRadius(softness)));
    painter.restore();
}

void ShadowEffect::write(QJsonObject& json) const {
    json["distance"] = distance;
    json["direction"] = direction;
    json["softness"] = softness;
    json["opacity"] = opacity;
    json["color"] = colorToJson(color);
}

void ShadowEffect::read(const QJsonObject& json) {
    distance = boundedNumber(json, "distance", distance, -kMaxEffectDistance, kMaxEffectDistance);
    direction = boundedNumber(json, "direction", direction, -kMaxEffectAngle, kMaxEffectAngle);
    softness = boundedNumber(json, "softness", softness, 0, 1);
    opacity = boundedNumber(json, "opacity", opacity, 0, 1);
    color = colorFromJson(json["color"], color);
}

std::unique_ptr<SceneEffect> ShadowEffect::clone() const {
    return std::make_unique<ShadowEffect>(*this);
}

std::unique_ptr<SceneEffect> makeEffect(const QString& kind) {
    if (kind == QLatin1String("shadow")) return std::make_unique<ShadowEffect>();
    if (kind == QLatin1String("bevel")) return std::make_unique<BevelEffect>();
    if (kind == QLatin1String("blur")) return std::make_unique<BlurEffect>();
    if (kind == QLatin1String("glow")) return std::make_unique<GlowEffect>();
    if (kind == QLatin1String("innerGlow")) return std::make_unique<InnerGlowEffect>();
    if (kind == QLatin1String("reflection")) return std::make_unique<ReflectionEffect>();
    // Unknown kinds give nothing, which readEffect turns into a rejected text.
    return nullptr;
}

} // namespace ornell
