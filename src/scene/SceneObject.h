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
    virtual QString Kind() const = 0;

    // Box and transform.
    float Width() const { return m_width; }
    float Height() const { return m_height; }
    void SetWidth(float width) { SetSize(width, m_height); }
    void SetHeight(float height) { SetSize(m_width, height); }
    void SetSize(float width, float height);
    double ScaleX() const { return m_scaleX; }
    double ScaleY() const { return m_scaleY; }
    void SetScale(double scaleX, double scaleY);
    // The box's corners in the parent's coordinates, before rotation.
    QRectF BoxInParent() const;

    // A name no other object of this run carries.
    const QString& Name() const { return m_name; }

    DesignFlags designFlags() const { return m_designFlags; }
    void setDesignFlags(DesignFlags flags) { m_designFlags = flags; }
    // Whether the design surface finds this object under the mouse at all.
    bool HitTest() const { return m_hitTest; }
    void SetHitTest(bool on) { m_hitTest = on; }

    // The object tree: children in z-order, first child drawn first.
    int ChildCount() const { return static_cast<int>(m_children.size()); }
    SceneObject* Child(int index) const { return m_children.at(index); }
    const std::vector<SceneObject*>& Children() const { return m_children; }
    SceneObject* ParentObject() const;
    // Takes ownership and puts the object on top.
    SceneObject* AddObject(std::unique_ptr<SceneObject> child);
    // Hands the child back to the caller; nothing for an object that is not a child.
    std::unique_ptr<SceneObject> RemoveObject(SceneObject* child);
    void BringToFront(SceneObject* child);
    void SendToBack(SceneObject* child);
    void DeleteChildren();

    // Effects drawn with the object.
    const std::vector<std::unique_ptr<SceneEffect>>& Effects() const { return m_effects; }
    SceneEffect* AddEffect(std::unique_ptr<SceneEffect> effect);
    // The first effect of a kind, or none.
    SceneEffect* FindEffect(const QString& kind) const;

    // Draws the object's own content in its box (0, 0) – (|width|, |height|).
    virtual void PaintContent(QPainter& painter) const = 0;
    // Effects, then the content, mirrored for a negative size: everything an export of the
    // object shows of it alone.
    void PaintWithEffects(QPainter& painter) const;
    // Extra drawing seen only on the design surface (frames, guides).
    virtual void PaintDesign(QPainter&) const {}

    // The kind's own properties in the object text.
    virtual void WriteProperties(QJsonObject&) const {}
    virtual void ReadProperties(const QJsonObject&) {}

    QRectF boundingRect() const override;
    // The mouse finds the object inside its box only.
    QPainterPath shape() const override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

private:
    void Restack();
    void ForgetChild(SceneObject* child);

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
QRectF ContentBox(const SceneObject& object);

} // namespace ornell
