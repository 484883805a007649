/*
 * Renders bevel, blur, glow, inner glow and reflection from an image of the object, padded by the
 * effect's margin on each side. Effects that change content rewrite that premultiplied image in
 * place; glow and reflection paint below it instead. Each effect writes its settings to JSON and
 * reads them back clamped, keeping the current value for a missing key.
 */
#include "scene/ObjectEffects.h"

#include "scene/JsonValues.h"
#include "scene/SoftBlur.h"

#include <QLinearGradient>
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace ornell {
namespace {

// The coverage of a premultiplied image, 0 … 1, blurred with `radius`.
std::vector<float> softCoverage(const QImage& content, int radius) {
    const QImage soft = softened(content, radius);
    // One coverage value per blurred pixel, row-major, so pixel (x, y) sits at y × width + x, the
    // index the bevel's sampler uses.
    std::vector<float> coverage(static_cast<std::size_t>(soft.width()) * soft.height());
    for (int y = 0; y < soft.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(soft.constScanLine(y));
        for (int x = 0; x < soft.width(); ++x)
            coverage[static_cast<std::size_t>(y) * soft.width() + x] = qAlpha(row[x]) / 255.0f;
    }
    return coverage;
}

// A premultiplied pixel moved towards white (amount > 0) or black (amount < 0) at its alpha.
QRgb shaded(QRgb pixel, float amount) {
    const int alpha = qAlpha(pixel);
    const auto shade = [&](int channel) {
        // Lightening moves a channel toward alpha, which is white once premultiplied; darkening
        // scales it toward zero. With alpha 200 and channel 100, amount 0.5 gives 150 and amount
        // -0.5 gives 50.
        const float moved =
            amount > 0 ? channel + (alpha - channel) * amount : channel * (1 + amount);
        return std::clamp(static_cast<int>(std::lround(moved)), 0, alpha);
    };
    return qRgba(shade(qRed(pixel)), shade(qGreen(pixel)), shade(qBlue(pixel)), alpha);
}

} // namespace

double BevelEffect::margin(const QSizeF&) const {
    return 1;
}

void BevelEffect::changeContent(QImage& content, double) const {
    if (content.isNull() || size <= 0) return;
    // The edge is rounded off by blurring the coverage; its slope, looked at along the
    // light, says how much a pixel faces the light or turns away from it.
    const int width = content.width();
    const int height = content.height();
    const std::vector<float> coverage =
        softCoverage(content, std::max(2, static_cast<int>(size * 2 / 3)));
    const auto at = [&](int x, int y) {
        if (x < 0 || y < 0 || x >= width || y >= height) return 0.0f;
        return coverage[static_cast<std::size_t>(y) * width + x];
    };
    const double angle = direction * std::numbers::pi / 180;
    const double reach = std::max(1.0, size / 2);
    // The two samples sit about half the size away along the light: direction 45 and size 10 give
    // reach 5 and dx = dy = 4.
    const int dx = static_cast<int>(std::lround(std::cos(angle) * reach));
    const int dy = static_cast<int>(std::lround(std::sin(angle) * reach));
    for (int y = 0; y < height; ++y) {
        auto* row = reinterpret_cast<QRgb*>(content.scanLine(y));
        for (int x = 0; x < width; ++x) {
            if (qAlpha(row[x]) == 0) continue;
            // Coverage ahead along the light minus coverage behind: positive on the edge the light
            // reaches first, negative on the far edge, near zero deep inside.
            const float slope = at(x + dx, y + dy) - at(x - dx, y - dy);
            // Scaled by 1.5 and capped at ±0.8, so a slope of 0.4 shades by 0.6 and even the
            // steepest edge shades by at most 0.8.
            row[x] = shaded(row[x], std::clamp(slope * 1.5f, -0.8f, 0.8f));
        }
    }
}

void BevelEffect::write(QJsonObject& json) const {
    json["direction"] = direction;
    json["size"] = size;
}

void BevelEffect::read(const QJsonObject& json) {
    direction = boundedNumber(json, "direction", direction, -kMaxEffectAngle, kMaxEffectAngle);
    size = boundedNumber(json, "size", size, 0, 100);
}

std::unique_ptr<SceneEffect> BevelEffect::clone() const {
    return std::make_unique<BevelEffect>(*this);
}

double BlurEffect::margin(const QSizeF&) const {
    // The blur spreads the object beyond its box, so the margin is the blur's reach at this
    // softness plus one pixel.
    return blurReach(blurRadius(softness)) + 1;
}

void BlurEffect::changeContent(QImage& content, double) const {
    content = softened(content, blurRadius(softness));
}

void BlurEffect::write(QJsonObject& json) const {
    json["softness"] = softness;
}

void BlurEffect::read(const QJsonObject& json) {
    softness = boundedNumber(json, "softness", softness, 0, 1);
}

std::unique_ptr<SceneEffect> BlurEffect::clone() const {
    return std::make_unique<BlurEffect>(*this);
}

double GlowBase::margin(const QSizeF&) const {
    return blurReach(blurRadius(softness)) + 1;
}

void GlowBase::write(QJsonObject& json) const {
    json["softness"] = softness;
    json["opacity"] = opacity;
    json["color"] = colorToJson(color);
}

void GlowBase::read(const QJsonObject& json) {
    softness = boundedNumber(json, "softness", softness, 0, 1);
    opacity = boundedNumber(json, "opacity", opacity, 0, 1);
    color = colorFromJson(json["color"], color);
}

void GlowEffect::paintBelow(QPainter& painter, const QImage& content, double margin) const {
    if (content.isNull()) return;
    painter.save();
    painter.setOpacity(painter.opacity() * opacity);
    // A tinted copy of the object is blurred and drawn under it; -margin puts the padded image's
    // corner back where it came from.
    painter.drawImage(QPointF(-margin, -margin),
                      softened(tinted(content, color), blurRadius(softness)));
    painter.restore();
}

std::unique_ptr<SceneEffect> GlowEffect::clone() const {
    return std::make_unique<GlowEffect>(*this);
}

void InnerGlowEffect::changeContent(QImage& content, double) const {
    if (content.isNull()) return;
    // The colour everywhere outside the object, softened inwards across its edge, then kept
    // only where the object is.
    QImage outside(content.size(), QImage::Format_ARGB32_Premultiplied);
    outside.fill(QColor(color.red(), color.green(), color.blue()));
    {
        QPainter cut(&outside);
        cut.setCompositionMode(QPainter::CompositionMode_DestinationOut);
        cut.drawImage(0, 0, content);
    }
    QPainter glow(&content);
    // SourceAtop keeps the content's alpha, so the blurred colour that bled inward only tints
    // pixels of the object.
    glow.setCompositionMode(QPainter::CompositionMode_SourceAtop);
    glow.setOpacity(opacity);
    glow.drawImage(0, 0, softened(outside, blurRadius(softness)));
}

std::unique_ptr<SceneEffect> InnerGlowEffect::clone() const {
    return std::make_unique<InnerGlowEffect>(*this);
}

double ReflectionEffect::margin(const QSizeF& box) const {
    // The reflection hangs below the box: offset 10, length 0.5 and height 100 need 10 + 50 + 1 =
    // 61 pixels.
    return std::abs(offset) + std::max(0.0, length) * std::abs(box.height()) + 1;
}

void ReflectionEffect::paintBelow(QPainter& painter, const QImage& content, double margin) const {
    const int top = static_cast<int>(margin);
    // The padded image is margin taller on each side, so this recovers the box height; with length
    // 0.5 and 100 rows, fade is 50.
    const int boxHeight = content.height() - 2 * top;
    const int fade = std::min(boxHeight, static_cast<int>(std::ceil(length * boxHeight)));
    if (content.isNull() || boxHeight <= 0 || fade <= 0) return;
    // The last `fade` rows of the object, upside down, so its bottom edge meets the mirror.
    QImage mirror = content.copy(0, top + boxHeight - fade, content.width(), fade)
                        .mirrored(false, true)
                        .convertToFormat(QImage::Format_ARGB32_Premultiplied);
    {
        QPainter fader(&mirror);
        // DestinationIn multiplies the mirror's alpha by the ramp, from opacity at the row
        // touching the object to zero at the last.
        fader.setCompositionMode(QPainter::CompositionMode_DestinationIn);
        QLinearGradient ramp(0, 0, 0, fade);
        ramp.setColorAt(0, QColor(0, 0, 0, std::clamp(static_cast<int>(opacity * 255), 0, 255)));
        ramp.setColorAt(1, QColor(0, 0, 0, 0));
        fader.fillRect(mirror.rect(), ramp);
    }
    // In box coordinates, x -margin lines up the padded copy, and y starts at the box's bottom
    // edge moved by offset.
    painter.drawImage(QPointF(-margin, boxHeight + offset), mirror);
}

void ReflectionEffect::write(QJsonObject& json) const {
    json["offset"] = offset;
    json["opacity"] = opacity;
    json["length"] = length;
}

void ReflectionEffect::read(const QJsonObject& json) {
    offset = boundedNumber(json, "offset", offset, -kMaxEffectDistance, kMaxEffectDistance);
    opacity = boundedNumber(json, "opacity", opacity, 0, 1);
    length = boundedNumber(json, "length", length, 0, 1);
}

std::unique_ptr<SceneEffect> ReflectionEffect::clone() const {
    return std::make_unique<ReflectionEffect>(*this);
}

} // namespace ornell
