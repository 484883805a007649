#pragma once

#include "scene/SceneObject.h"

#include <QImage>

namespace ornell {

// The page under everything on a design surface: a tiled checkerboard that says
// "transparent". The surface sizes it to its own size; the mouse never finds it.
class PageObject : public SceneObject {
public:
    PageObject();
    QString kind() const override { return QStringLiteral("page"); }
    void paintContent(QPainter& painter) const override;

private:
    QImage m_tile;
};

} // namespace ornell
