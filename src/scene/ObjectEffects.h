#pragma once

#include "scene/SceneEffect.h"

#include <QColor>

namespace ornell {

// The effects beyond the shadow. Softness s always means a blur of radius trunc(s × 15)
// pixels, the blur the shadow uses.

// A raised edge: the side facing the light (which falls along `direction`, degrees, y
// downward) is lightened and the opposite side darkened, over a band of about `size` pixels
// inside the object's outline.
class BevelEffect : public SceneEffect {
public:
    QString kind() const override { return QStringLiteral("bevel"); }
    double margin(const QSizeF& box) const override;
    bool changesContent() const override { return true; }
    void changeContent(QImage& content, double margin) const override;
    void write(QJsonObject& json) const override;
    void read(const QJsonObject& json) override;
    std::unique_ptr<SceneEffect> clone() const override;

    double direction = 45;
    double size = 10;
};

// The object shown blurred, spilling softly beyond its outline.
class BlurEffect : public SceneEffect {
public:
    QString kind() const override { return QStringLiteral("blur"); }
    double margin(const QSizeF& box) const override;
    bool changesContent() const override { return true; }
    void changeContent(QImage& content, double margin) const override;
    void write(QJsonObject& json) const override;
    void read(const QJsonObject& json) override;
    std::unique_ptr<SceneEffect> clone() const override;

    double softness = 0.3;
};

// What both glows share: a soft band of one colour along the object's outline.
class GlowBase : public SceneEffect {
public:
    double margin(const QSizeF& box) const override;
    void write(QJsonObject& json) const override;
    void read(const QJsonObject& json) override;

    double softness = 0.4;
    double opacity = 0.9;
    QColor color = QColor(0xFF, 0xD7, 0x00);
};

// A glow around the object, outside its outline.
class GlowEffect : public GlowBase {
public:
    QString kind() const override { return QStringLiteral("glow"); }
    void paintBelow(QPainter& painter, const QImage& content, double margin) const override;
    std::unique_ptr<SceneEffect> clone() const override;
};

// A glow inside the object along its outline; nothing is drawn outside the object.
class InnerGlowEffect : public GlowBase {
public:
    QString kind() const override { return QStringLiteral("innerGlow"); }
    bool changesContent() const override { return true; }
    void changeContent(QImage& content, double margin) const override;
    std::unique_ptr<SceneEffect> clone() const override;
};

// A mirrored copy of the object below its box, `offset` pixels down, starting at `opacity`
// and fading to nothing over `length` × the object's height.
class ReflectionEffect : public SceneEffect {
public:
    QString kind() const override { return QStringLiteral("reflection"); }
    double margin(const QSizeF& box) const override;
    void paintBelow(QPainter& painter, const QImage& content, double margin) const override;
    void write(QJsonObject& json) const override;
    void read(const QJsonObject& json) override;
    std::unique_ptr<SceneEffect> clone() const override;

    double offset = 0;
    double opacity = 0.5;
    double length = 0.5;
};

} // namespace ornell
