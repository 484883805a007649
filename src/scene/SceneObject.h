#pragma once

#include "scene/SceneEffect.h"

#include <QGraphicsItem>
#include <QJsonObject>
#include <QString>
#include <memory>
#include <vector>

namespace ornell {

// What the design surface may not do with an object.
enum DesignFlag : unsigned {
    kNoMove = 1,
    kNoResize = 2,
    kNoRotate = 4,
    kNoSelect = 8,
};
using DesignFlags = unsigned;

// One object of the vector scene: a box of width × height (single precision; a negative
// size mirrors the drawing) at a position in its parent's coordinates, turned by an angle
// about the box's centre and scaled by two factors about its top-left corner. Children are
// drawn after their parent, in z-order (the last child on top), in the parent's coordinates.
// A parent owns its children and its effects.
class SceneObject : public QGraphicsItem {
public:
    SceneObject();
    ~SceneObject() override;
    SceneObject(const SceneObject&) = delete;
    SceneObject& operator=(const SceneObject&) = delete;

    // The kind's name in the object text (see SceneText.h).
    virtual QString kind() const = 0;

    // Box and transform.
    float width() const { return m_width; }
    float height() const { return m_height; }
    void setWidth(float width) { setSize(width, m_height); }
    void setHeight(float height) { setSize(m_width, height); }
    void setSize(float width, float height);
    double scaleX() const { return m_scaleX; }
    double scaleY() const { return m_scaleY; }
    void setScaleFactors(double scaleX, double scaleY);
    // The box's corners in the parent's coordinates, before rotation.
    QRectF boxInParent() const;
    // Opacity and rotation are QGraphicsItem's: opacity() and setOpacity() from 0
    // (invisible) to 1, rotation() and setRotation() in degrees clockwise about the box's
    // centre (setSize keeps the transform origin there). The design surface, renderObject
    // for children and the object text all honour both.

    // A name no other object of this run carries.
    const QString& name() const { return m_name; }

    DesignFlags designFlags() const { return m_designFlags; }
    void setDesignFlags(DesignFlags flags) { m_designFlags = flags; }
    // Whether the design surface finds this object under the mouse at all.
    bool hitTest() const { return m_hitTest; }
    void setHitTest(bool on) { m_hitTest = on; }

    // The object tree: children in z-order, first child drawn first.
    int childCount() const { return static_cast<int>(m_children.size()); }
    SceneObject* child(int index) const { return m_children.at(index); }
    const std::vector<SceneObject*>& children() const { return m_children; }
    SceneObject* parentSceneObject() const;
    // Takes ownership and puts the object on top.
    SceneObject* addObject(std::unique_ptr<SceneObject> child);
    // Hands the child back to the caller; nothing for an object that is not a child.
    std::unique_ptr<SceneObject> removeObject(SceneObject* child);
    void bringToFront(SceneObject* child);
    void sendToBack(SceneObject* child);
    void deleteChildren();

    // Effects drawn with the object.
    const std::vector<std::unique_ptr<SceneEffect>>& effects() const { return m_effects; }
    SceneEffect* addEffect(std::unique_ptr<SceneEffect> effect);
    // The first effect of a kind, or none.
    SceneEffect* findEffect(const QString& kind) const;
    // To be called after an effect's parameters changed, so that the surface repaints all
    // the effect now reaches. Switching an effect on or off needs only update().
    void effectsChanged();

    // Draws the object's own content in its box (0, 0) – (|width|, |height|).
    virtual void paintContent(QPainter& painter) const = 0;
    // How far the content may reach beyond the box on each side (half an outline, an arrow
    // head), so that effects and repaints take it in.
    virtual double overhang() const { return 0; }
    // The content with its effects (see SceneEffect.h), mirrored for a negative size:
    // everything an export of the object shows of it alone.
    void paintWithEffects(QPainter& painter) const;
    // Extra drawing seen only on the design surface (frames, guides).
    virtual void paintDesign(QPainter&) const {}

    // The kind's own properties in the object text.
    virtual void writeProperties(QJsonObject&) const {}
    virtual void readProperties(const QJsonObject&) {}

    QRectF boundingRect() const override;
    // The mouse finds the object inside its box only.
    QPainterPath shape() const override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

private:
    void restack();
    void forgetChild(SceneObject* child);

    float m_width = 0;
    float m_height = 0;
    double m_scaleX = 1;
    double m_scaleY = 1;
    QString m_name;
    DesignFlags m_designFlags = 0;
    bool m_hitTest = true;
    std::vector<SceneObject*> m_children;
    std::vector<std::unique_ptr<SceneEffect>> m_effects;
};

// The box (0, 0) – (|width|, |height|) of an object.
QRectF contentBox(const SceneObject& object);

} // namespace ornell
