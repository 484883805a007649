#include "scene/SceneRender.h"

#include "rasterqt/BitmapImage.h"

#include <QPainter>
#include <cmath>

namespace ornell {
namespace {

void paintTree(QPainter& painter, const SceneObject& object) {
    for (const SceneObject* child : object.children()) {
        if (!child->isVisible()) continue;
        painter.save();
        // The child's place in its parent as the design surface shows it: its own transform
        // (scale) first, then its angle about the centre of its box, then its position.
        const QPointF origin = child->transformOriginPoint();
        painter.translate(child->pos() + origin);
        painter.rotate(child->rotation());
        painter.translate(-origin);
        painter.setTransform(child->transform(), true);
        painter.setOpacity(painter.opacity() * child->opacity());
        child->paintWithEffects(painter);
        paintTree(painter, *child);
        painter.restore();
    }
}

} // namespace

Bitmap32 renderObject(const SceneObject& object, bool withChildren) {
    const int width = static_cast<int>(std::nearbyint(std::abs(object.width())));
    const int height = static_cast<int>(std::nearbyint(std::abs(object.height())));
    if (width <= 0 || height <= 0) return Bitmap32(std::max(width, 0), std::max(height, 0));
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    {
        QPainter painter(&image);
        painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform |
                               QPainter::TextAntialiasing);
        object.paintWithEffects(painter);
        if (withChildren) paintTree(painter, object);
    }
    return FromQImage(image);
}

} // namespace ornell
