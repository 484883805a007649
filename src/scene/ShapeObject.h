#pragma once

#include "scene/SceneObject.h"

#include <QBrush>
#include <QColor>
#include <QPen>

namespace ornell {

// How an outline is broken up; the value is the index in the editor's dash lists.
enum class DashStyle { Solid, Dash, Dot, DashDot, DashDotDot };
// The pen style that draws a dash style.
Qt::PenStyle dashPenStyle(DashStyle dash);

// A scene object drawn as a filled and outlined shape. A new shape has a solid fill of
// #FFE0E0E0 and a solid outline of #FF000000, 1 pixel thick; either can be switched off
// without losing its colour.
class ShapeObject : public SceneObject {
public:
    QColor fillColor() const { return m_fillColor; }
    void setFillColor(QColor color);
    bool fillEnabled() const { return m_fillEnabled; }
    void setFillEnabled(bool on);

    QColor outlineColor() const { return m_outlineColor; }
    void setOutlineColor(QColor color);
    bool outlineEnabled() const { return m_outlineEnabled; }
    void setOutlineEnabled(bool on);
    double outlineThickness() const { return m_outlineThickness; }
    void setOutlineThickness(double thickness);
    DashStyle dash() const { return m_dash; }
    void setDash(DashStyle dash);

    // Half the outline: an outline is centred on the shape's edge.
    double overhang() const override;
    void writeProperties(QJsonObject& json) const override;
    void readProperties(const QJsonObject& json) override;

protected:
    // The fill as a brush, or no brush when it is off.
    QBrush fillBrush() const;
    // The outline as a pen (flat dashes, mitred corners), or no pen when it is off.
    QPen outlinePen() const;
    // Called after any property that changes the drawing (not the box) changed.
    virtual void appearanceChanged() { update(); }

private:
    QColor m_fillColor = QColor(0xE0, 0xE0, 0xE0);
    bool m_fillEnabled = true;
    QColor m_outlineColor = QColor(0, 0, 0);
    bool m_outlineEnabled = true;
    double m_outlineThickness = 1;
    DashStyle m_dash = DashStyle::Solid;
};

} // namespace ornell
