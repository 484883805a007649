/*
 * Converts colours and numbers between scene properties and JSON, returning a given fallback
 * whenever the JSON holds no usable number.
 */
#include "scene/JsonValues.h"

#include <algorithm>
#include <cmath>

namespace ornell {

QJsonValue colorToJson(QColor color) {
    return static_cast<qint64>(color.rgba());
}

QColor colorFromJson(const QJsonValue& value, QColor fallback) {
    if (!value.isDouble()) return fallback;
    // A number that is not a whole integer yields the fallback's ARGB, and the cast keeps only the
    // low 32 bits.
    return QColor::fromRgba(static_cast<QRgb>(value.toInteger(fallback.rgba())));
}

double boundedNumber(const QJsonObject& json, const char* key, double fallback, double low,
                     double high) {
    const QJsonValue value = json.value(QLatin1String(key));
    // NaN would pass through std::clamp unchanged, so non-finite numbers take the fallback too.
    if (!value.isDouble() || !std::isfinite(value.toDouble())) return fallback;
    return std::clamp(value.toDouble(), low, high);
}

} // namespace ornell
