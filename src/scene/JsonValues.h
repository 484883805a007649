#pragma once

#include <QColor>
#include <QJsonObject>
#include <QJsonValue>

namespace ornell {

// Values of the object text. It may come from the clipboard, so from anywhere: what a kind
// reads is kept within bounds, and a missing or mistyped value leaves the current one.

// A colour: its ARGB value as one number.
QJsonValue colorToJson(QColor color);
QColor colorFromJson(const QJsonValue& value, QColor fallback);

// The number under `key` brought into [low, high], or `fallback` when there is no number.
double boundedNumber(const QJsonObject& json, const char* key, double fallback, double low,
                     double high);

} // namespace ornell
