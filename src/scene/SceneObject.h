#pragma once

#include "scene/SceneEffect.h"

#include <QGraphicsItem>
#include <QJsonObject>
#include <QString>
#include <memory>
#include <vector>

namespace ornell {

// What the design surface may not do with an object.
enum TDesignFlag : unsigned {
    dfNoMove = 1,
    dfNoResize = 2,
    dfNoRotate = 4,
    dfNoSelect = 8,
};
using TDesignFlags = unsigned;

// One object of the vector scene: a box of width × height (single precision; a negative
// size mirrors the drawing) at a position in its parent's coordinates, turned by an angle
// about the box's centre and scaled by two factors about its top-left corner. Children are
// drawn after their parent, in z-order (the last child on top), in the parent's coordinates.
// A parent owns its children and its effects.
class TSceneObject : public QGraphicsItem {
public:
    TSceneObject();
    ~TSceneObject() override;
    TSceneObject(const TSceneObject&) = delete;
    TSceneObject& operator=(const TSceneObject&) = delete;

    // The kind's name in the object text (see SceneText.h).
    virtual QString Kind() const = 0;

    // Box and transform.
    float Width() const { return FWidth; }
    float Height() const { return FHeight; }
    void SetWidth(float width) { SetSize(width, FHeight); }
    void SetHeight(float height) { SetSize(FWidth, height); }
    void SetSize(float width, float height);
    double ScaleX() const { return FScaleX; }
    double ScaleY() const { return FScaleY; }
    void SetScale(double scaleX, double scaleY);
    // The box's corners in the parent's coordinates, before rotation.
    QRectF BoxInParent() const;

    // A name no other object of this run carries.
    const QString& Name() const { return FName; }

    TDesignFlags DesignFlags() const { return FDesignFlags; }
    void SetDesignFlags(TDesignFlags flags) { FDesignFlags = flags; }
    // Whether the design surface finds this object under the mouse at all.
    bool HitTest() const { return FHitTest; }
    void SetHitTest(bool on) { FHitTest = on; }

    // The object tree: children in z-order, first child drawn first.
    int ChildCount() const { return static_cast<int>(FChildren.size()); }
    TSceneObject* Child(int index) const { return FChildren.at(index); }
    const std::vector<TSceneObject*>& Children() const { return FChildren; }
    TSceneObject* ParentObject() const;
    // Takes ownership and puts the object on top.
    TSceneObject* AddObject(std::unique_ptr<TSceneObject> child);
    // Hands the child back to the caller; nothing for an object that is not a child.
    std::unique_ptr<TSceneObject> RemoveObject(TSceneObject* child);
    void BringToFront(TSceneObject* child);
    void SendToBack(TSceneObject* child);
    void DeleteChildren();

    // Effects drawn with the object.
    const std::vector<std::unique_ptr<TSceneEffect>>& Effects() const { return FEffects; }
    TSceneEffect* AddEffect(std::unique_ptr<TSceneEffect> effect);
    // The first effect of a kind, or none.
    TSceneEffect* FindEffect(const QString& kind) const;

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
    void ForgetChild(TSceneObject* child);

    float FWidth = 0;
    float FHeight = 0;
    double FScaleX = 1;
    double FScaleY = 1;
    QString FName;
    TDesignFlags FDesignFlags = 0;
    bool FHitTest = true;
    std::vector<TSceneObject*> FChildren;
    std::vector<std::unique_ptr<TSceneEffect>> FEffects;
};

// The box (0, 0) – (|width|, |height|) of an object.
QRectF ContentBox(const TSceneObject& object);

} // namespace ornell
