#pragma once

#include <QColor>
#include <QJsonObject>
#include <QString>
#include <functional>
#include <memory>

class QImage;
class QPainter;
class QSizeF;

namespace ornell {

// An effect belongs to one object and is drawn with it. Each has an enabled flag; a disabled
// effect stays with its object and draws nothing.
//
// An object with enabled effects draws its content once into a premultiplied image whose
// (0, 0) is the object's box corner shifted by -margin. Effects that change the content
// (blur, bevel, inner glow) change that image, in the order of the object's effects, and
// the object then shows the changed image in place of its own drawing. Effects that draw
// around the object (shadow, glow, reflection) see the changed image and draw under it.
class SceneEffect {
public:
    virtual ~SceneEffect() = default;

    // The kind's name, also used in the object text.
    virtual QString kind() const = 0;
    // How far the effect reaches beyond an object's box of size `box` on each side.
    virtual double margin(const QSizeF& box) const = 0;
    // Draws what lies under the object; `content` is the object's drawing as described above.
    virtual void paintBelow(QPainter&, const QImage& /*content*/, double /*margin*/) const {}
    // Whether changeContent changes the object's drawing.
    virtual bool changesContent() const { return false; }
    // Changes the object's drawing in place (same size, same place).
    virtual void changeContent(QImage& /*content*/, double /*margin*/) const {}

    virtual void write(QJsonObject& json) const = 0;
    virtual void read(const QJsonObject& json) = 0;
    virtual std::unique_ptr<SceneEffect> clone() const = 0;

    bool enabled = true;
};

// Bounds of effect parameters read from object text.
inline constexpr double kMaxEffectDistance = 1000;
inline constexpr double kMaxEffectAngle = 1e6;

// An offset, soft copy of the object's shape in one colour. Softness s blurs with a radius
// of trunc(s × 15) pixels; distance in pixels along the direction (degrees, y downward).
class ShadowEffect : public SceneEffect {
public:
    QString kind() const override { return QStringLiteral("shadow"); }
    double margin(const QSizeF& box) const override;
    void paintBelow(QPainter& painter, const QImage& content, double margin) const override;
    void write(QJsonObject& json) const override;
    void read(const QJsonObject& json) override;
    std::unique_ptr<SceneEffect> clone() const override;

    double distance = 3;
    double direction = 45;
    double softness = 0.3;
    double opacity = 0.6;
    QColor color = QColor(0, 0, 0);
};

// A new effect of the named kind with its defaults, or none for an unknown kind. The kinds:
// "shadow", "bevel", "blur", "glow", "innerGlow", "reflection" (see ObjectEffects.h).
std::unique_ptr<SceneEffect> makeEffect(const QString& kind);

} // namespace ornell
