#include "scene/SceneObject.h"

#include "scene/DesignView.h"

#include <QPainter>
#include <algorithm>
#include <atomic>
#include <cmath>

namespace ornell {
namespace {

// Objects are also made off the user-interface thread (a picture rendered with an effect in
// the background), so the counter is shared safely.
QString nextObjectName() {
    static std::atomic<int> counter = 0;
    return QStringLiteral("Object%1").arg(++counter);
}

bool hasEnabledEffect(const SceneObject& object) {
    return std::any_of(object.effects().begin(), object.effects().end(),
                       [](const auto& effect) { return effect->enabled; });
}

// How far the drawing and its effects (only the enabled ones, or all) reach beyond the box.
double drawingMargin(const SceneObject& object, bool enabledOnly) {
    double margin = 0;
    const QSizeF box = contentBox(object).size();
    for (const auto& effect : object.effects())
        if (effect->enabled || !enabledOnly) margin = std::max(margin, effect->margin(box));
    return margin + object.overhang();
}

// Draws the object's enabled effects and its content with them; false, having drawn nothing,
// when the image the effects work on is too large to make.
bool paintEffected(QPainter& painter, const SceneObject& object) {
    // The effects see the object's own drawing, with room for what they add around it.
    const double margin = std::ceil(drawingMargin(object, true));
    const QRectF box = contentBox(object);
    QImage content(static_cast<int>(std::ceil(box.width() + 2 * margin)),
                   static_cast<int>(std::ceil(box.height() + 2 * margin)),
                   QImage::Format_ARGB32_Premultiplied);
    if (content.isNull()) return false;
    content.fill(Qt::transparent);
    {
        QPainter inner(&content);
        inner.setRenderHints(painter.renderHints());
        inner.translate(margin, margin);
        object.paintContent(inner);
    }
    bool changed = false;
    for (const auto& effect : object.effects())
        if (effect->enabled && effect->changesContent()) {
            effect->changeContent(content, margin);
            changed = true;
        }
    for (const auto& effect : object.effects())
        if (effect->enabled) effect->paintBelow(painter, content, margin);
    // Unchanged, the object draws itself again rather than its image, staying sharp at any
    // zoom of the design surface.
    if (changed)
        painter.drawImage(QPointF(-margin, -margin), content);
    else
        object.paintContent(painter);
    return true;
}

} // namespace

QRectF contentBox(const SceneObject& object) {
    return QRectF(0, 0, std::abs(object.width()), std::abs(object.height()));
}

SceneObject::SceneObject()
    : m_name(nextObjectName()) {
    setAcceptedMouseButtons(Qt::NoButton);
}

SceneObject::~SceneObject() {
    // Children go first, while this object can still forget them.
    while (!m_children.empty()) delete m_children.back();
    if (SceneObject* parent = parentSceneObject()) parent->forgetChild(this);
    if (scene())
        for (QGraphicsView* view : scene()->views())
            if (auto* surface = dynamic_cast<DesignView*>(view)) surface->forget(this);
}

void SceneObject::setSize(float width, float height) {
    prepareGeometryChange();
    m_width = width;
    m_height = height;
    setTransformOriginPoint(std::abs(width) / 2, std::abs(height) / 2);
    update();
}

void SceneObject::setScaleFactors(double scaleX, double scaleY) {
    m_scaleX = scaleX;
    m_scaleY = scaleY;
    setTransform(QTransform::fromScale(scaleX, scaleY));
}

QRectF SceneObject::boxInParent() const {
    return QRectF(pos(), QSizeF(std::abs(m_width) * m_scaleX, std::abs(m_height) * m_scaleY));
}

SceneObject* SceneObject::parentSceneObject() const {
    return dynamic_cast<SceneObject*>(parentItem());
}

SceneObject* SceneObject::addObject(std::unique_ptr<SceneObject> child) {
    SceneObject* raw = child.release();
    raw->setParentItem(this);
    m_children.push_back(raw);
    restack();
    return raw;
}

std::unique_ptr<SceneObject> SceneObject::removeObject(SceneObject* child) {
    if (std::find(m_children.begin(), m_children.end(), child) == m_children.end()) return nullptr;
    forgetChild(child);
    child->setParentItem(nullptr);
    if (child->scene()) child->scene()->removeItem(child);
    return std::unique_ptr<SceneObject>(child);
}

void SceneObject::bringToFront(SceneObject* child) {
    const auto it = std::find(m_children.begin(), m_children.end(), child);
    if (it == m_children.end()) return;
    std::rotate(it, it + 1, m_children.end());
    restack();
}

void SceneObject::sendToBack(SceneObject* child) {
    const auto it = std::find(m_children.begin(), m_children.end(), child);
    if (it == m_children.end()) return;
    std::rotate(m_children.begin(), it, it + 1);
    restack();
}

void SceneObject::deleteChildren() {
    while (!m_children.empty()) delete m_children.back();
}

SceneEffect* SceneObject::addEffect(std::unique_ptr<SceneEffect> effect) {
    prepareGeometryChange();
    m_effects.push_back(std::move(effect));
    update();
    return m_effects.back().get();
}

void SceneObject::effectsChanged() {
    prepareGeometryChange();
    update();
}

SceneEffect* SceneObject::findEffect(const QString& kind) const {
    for (const auto& effect : m_effects)
        if (effect->kind() == kind) return effect.get();
    return nullptr;
}

void SceneObject::paintWithEffects(QPainter& painter) const {
    painter.save();
    // A negative size mirrors the drawing inside the box.
    if (m_width < 0 || m_height < 0) {
        const QRectF box = contentBox(*this);
        painter.translate(m_width < 0 ? box.width() : 0, m_height < 0 ? box.height() : 0);
        painter.scale(m_width < 0 ? -1 : 1, m_height < 0 ? -1 : 1);
    }
    if (!hasEnabledEffect(*this) || !paintEffected(painter, *this)) paintContent(painter);
    painter.restore();
}

QRectF SceneObject::boundingRect() const {
    // Disabled effects count too, so that switching one on needs no new geometry.
    const double margin = drawingMargin(*this, false) + 2;
    return contentBox(*this).adjusted(-margin, -margin, margin, margin);
}

QPainterPath SceneObject::shape() const {
    QPainterPath path;
    path.addRect(contentBox(*this));
    return path;
}

void SceneObject::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) {
    paintWithEffects(*painter);
    paintDesign(*painter);
}

void SceneObject::restack() {
    for (std::size_t i = 0; i < m_children.size(); ++i)
        m_children[i]->setZValue(static_cast<double>(i));
}

void SceneObject::forgetChild(SceneObject* child) {
    m_children.erase(std::remove(m_children.begin(), m_children.end(), child), m_children.end());
}

} // namespace ornell
