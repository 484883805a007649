/*
 * Draws and drives a design surface: a QGraphicsScene holding one page, sized to the view or
 * larger, plus one borrowed content tree shown on that page. A left press first tries the
 * selection's grips, then picks the topmost object that takes hits. The press records the object's
 * position, scene transform and box, and each later move hands these to dragTo, so every step is
 * computed from the drag's start. Panning, wheel zoom requests and file drops work beside design
 * mode, and drawForeground paints the placeholder line and the selection's outline and grips in
 * view pixels over everything.
 */
#include "scene/DesignView.h"

#include <QContextMenuEvent>
#include <QGraphicsScene>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

namespace ornell {
namespace {

// Half the side of a drawn sizing grip in view pixels; a grip is hit within 2 pixels more than
// this on each axis.
constexpr double kGripHalf = 4;
// How far, in view pixels, the turning grip stands out from the middle of the top edge.
constexpr double kTurnGripDistance = 20;
// Smallest width and height a sizing drag leaves, in the box's own units.
constexpr float kSmallestBox = 1;
// Index of the turning grip in gripPoints, after the eight sizing grips.
constexpr int kTurnGrip = 8;

// The local corners of the sizing grips, clockwise from the top-left corner, as fractions
// of the box.
constexpr double kGripFractions[8][2] = {{0, 0}, {0.5, 0}, {1, 0}, {1, 0.5},
                                         {1, 1}, {0.5, 1}, {0, 1}, {0, 0.5}};

} // namespace

DesignView::DesignView(QWidget* parent)
    : QGraphicsView(parent)
    , m_scene(new QGraphicsScene(this))
    , m_page(new PageObject) {
    setScene(m_scene);
    m_scene->addItem(m_page);
    // The scroll bars are hidden but still hold the scroll position that panning and scrollSceneTo
    // set; mouse tracking lets moves without a button update the grip cursor.
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setFrameShape(QFrame::NoFrame);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    // Grips and outline are painted in drawForeground over the whole view, so refresh repaints the
    // full viewport rather than only changed items.
    setViewportUpdateMode(QGraphicsView::FullViewportUpdate);
    setAcceptDrops(true);
    setMouseTracking(true);
}

DesignView::~DesignView() {
    // The content is released before the clear, so the scene does not delete an object the view
    // does not own.
    m_selected = nullptr;
    releaseContent();
    // The scene deletes the page and the objects it owns; nothing is selected any more.
    m_scene->clear();
}

void DesignView::setContent(SceneObject* content) {
    if (content == m_content) return;
    // A selection inside the leaving content is cleared, with its signal, before the content is
    // released.
    if (m_selected && m_content && (m_selected == m_content || m_content->isAncestorOf(m_selected)))
        select(nullptr);
    releaseContent();
    if (!content) return;
    m_content = content;
    // The content's own z value is kept, to be put back when it leaves.
    m_contentZ = content->zValue();
    // A child of the page in the scene only: the page's own objects stack from 0 up, so
    // the content lies on the page and under all of them, and the page never deletes it.
    content->setParentItem(m_page);
    content->setZValue(-1);
    refresh();
}

void DesignView::releaseContent() {
    // Cleared first, so a second call finds nothing to release.
    SceneObject* content = std::exchange(m_content, nullptr);
    if (!content) return;
    content->setParentItem(nullptr);
    // Taken off the page it would stay a top-level item of this scene, so it is also removed; a
    // content already out of this scene is left alone.
    if (content->scene() == m_scene) m_scene->removeItem(content);
    content->setZValue(m_contentZ);
    refresh();
}

void DesignView::setDesignMode(bool on) {
    m_designMode = on;
    // Switching mode ends any drag in progress.
    m_drag = Drag::None;
    refresh();
}

void DesignView::select(SceneObject* object) {
    // An object flagged as unselectable clears the selection instead; the signal is still emitted.
    if (object && (object->designFlags() & kNoSelect)) object = nullptr;
    m_selected = object;
    refresh();
    emit selectionChanged(object);
}

void DesignView::refresh() {
    viewport()->update();
}

// Only addresses are compared and pointers cleared; the object itself is never touched.
void DesignView::forget(const SceneObject* object) {
    if (m_selected == object) {
        m_selected = nullptr;
        m_drag = Drag::None;
    }
    if (m_content == object) m_content = nullptr;
    if (m_page == object) m_page = nullptr;
}

SceneObject* DesignView::objectAt(const QPoint& viewPoint) const {
    // items() lists the items under the point topmost first; the first scene object that takes
    // hits and is visible wins, so a hidden or hit-transparent object lets the click through.
    for (QGraphicsItem* item : items(viewPoint)) {
        auto* object = dynamic_cast<SceneObject*>(item);
        if (object && object->hitTest() && object->isVisible()) return object;
    }
    return m_page;
}

void DesignView::resizeEvent(QResizeEvent* event) {
    QGraphicsView::resizeEvent(event);
    updatePageSize();
    emit pageResized();
}

void DesignView::setPageMinimumSize(QSizeF size) {
    if (size == m_pageMinimum) return;
    m_pageMinimum = size;
    updatePageSize();
}

void DesignView::updatePageSize() {
    const QSize view = viewport()->size();
    // Example: a view of 800×600 and a minimum of 1000.4×500 give a 1001×600 scene and page; ceil
    // keeps a fractional minimum from falling short by part of a pixel.
    const double width = std::max<double>(view.width(), std::ceil(m_pageMinimum.width()));
    const double height = std::max<double>(view.height(), std::ceil(m_pageMinimum.height()));
    m_scene->setSceneRect(0, 0, width, height);
    if (m_page) m_page->setSize(static_cast<float>(width), static_cast<float>(height));
}

void DesignView::scrollSceneTo(QPointF scenePoint, QPoint viewPoint) {
    // With one scene pixel per view pixel and the scene aligned top-left, the scroll value that
    // shows a scene coordinate at a view coordinate is their difference; the scroll bar clamps it
    // to its range.
    horizontalScrollBar()->setValue(static_cast<int>(std::lround(scenePoint.x() - viewPoint.x())));
    verticalScrollBar()->setValue(static_cast<int>(std::lround(scenePoint.y() - viewPoint.y())));
}

bool DesignView::startPan(const QMouseEvent& event) {
    // Only the middle button, or the left button while space is held, starts a pan.
    if (event.button() != Qt::MiddleButton && !(event.button() == Qt::LeftButton && m_spaceHeld))
        return false;
    m_panning = true;
    m_panStart = event.position().toPoint();
    // The scroll position at the press; moves are measured from it, so the page follows the hand.
    m_panScroll = QPoint(horizontalScrollBar()->value(), verticalScrollBar()->value());
    viewport()->setCursor(Qt::ClosedHandCursor);
    return true;
}

void DesignView::wheelEvent(QWheelEvent* event) {
    if (!(event->modifiers() & Qt::ControlModifier)) {
        QGraphicsView::wheelEvent(event);
        return;
    }
    // A touchpad sends small parts of a step: they add up to whole steps.
    m_wheelAngle += event->angleDelta().y();
    // Integer division truncates toward zero, so the leftover keeps its sign: 40 three times gives
    // one step and 0 left; −130 gives −1 step and −10 left.
    const int steps = m_wheelAngle / 120;
    m_wheelAngle -= steps * 120;
    if (steps != 0) emit zoomRequested(steps, event->position().toPoint());
    event->accept();
}

void DesignView::keyPressEvent(QKeyEvent* event) {
    // Auto-repeat is ignored so holding space does not refire; the open hand shows that a left
    // drag will pan.
    if (event->key() == Qt::Key_Space && !event->isAutoRepeat()) {
        m_spaceHeld = true;
        viewport()->setCursor(Qt::OpenHandCursor);
        event->accept();
        return;
    }
    QGraphicsView::keyPressEvent(event);
}

void DesignView::keyReleaseEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Space && !event->isAutoRepeat()) {
        m_spaceHeld = false;
        // While a pan runs, the closed hand stays until the button is released.
        if (!m_panning) viewport()->unsetCursor();
        event->accept();
        return;
    }
    QGraphicsView::keyReleaseEvent(event);
}

std::vector<QPointF> DesignView::gripPoints() const {
    // The page itself never shows grips.
    if (!m_selected || m_selected == m_page) return {};
    const QRectF box = contentBox(*m_selected);
    // Local box coordinates go to the scene, then to view pixels, so grips keep a fixed size in
    // pixels at any zoom and follow the object's rotation.
    const QTransform toView = m_selected->sceneTransform() * viewportTransform();
    std::vector<QPointF> points;
    for (const auto& f : kGripFractions)
        points.push_back(toView.map(QPointF(box.width() * f[0], box.height() * f[1])));
    // The turning grip stands out from the middle of the top edge, away from the centre.
    const QPointF top = points[1];
    const QPointF centre = toView.map(box.center());
    QPointF out = top - centre;
    const double length = std::hypot(out.x(), out.y());
    // A box too small to separate the top middle from the centre points the turning grip straight
    // up on screen.
    out = length > 0 ? out / length : QPointF(0, -1);
    points.push_back(top + out * kTurnGripDistance);
    return points;
}

int DesignView::gripAt(const QPointF& viewPoint) const {
    const std::vector<QPointF> points = gripPoints();
    if (points.empty()) return -1;
    const DesignFlags flags = m_selected->designFlags();
    // Searched from the last index, so the turning grip wins over a sizing grip it overlaps; a
    // grip whose action the object's flags forbid is skipped. A hit lies within 6 view pixels on
    // both axes.
    for (int i = static_cast<int>(points.size()) - 1; i >= 0; --i) {
        if (i == kTurnGrip ? (flags & kNoRotate) : (flags & kNoResize)) continue;
        const QPointF d = viewPoint - points[static_cast<std::size_t>(i)];
        if (std::abs(d.x()) <= kGripHalf + 2 && std::abs(d.y()) <= kGripHalf + 2) return i;
    }
    return -1;
}

void DesignView::mousePressEvent(QMouseEvent* event) {
    if (startPan(*event)) return;
    if (!m_designMode) {
        QGraphicsView::mousePressEvent(event);
        return;
    }
    if (event->button() != Qt::LeftButton) return;
    m_dragStart = mapToScene(event->position().toPoint());
    // Grips are tried before objects, so a press on a grip lying outside the box, or over another
    // object, keeps the selection and starts sizing or turning.
    m_grip = gripAt(event->position());
    if (m_grip < 0) {
        SceneObject* object = objectAt(event->position().toPoint());
        // A press on bare page clears the selection.
        if (object != m_selected) select(object == m_page ? nullptr : object);
    }
    if (!m_selected) return;
    m_startPos = m_selected->pos();
    m_startTransform = m_selected->sceneTransform();
    m_startBox = contentBox(*m_selected);
    // The turning grip turns, any other grip sizes, and the body moves unless the object forbids
    // it; otherwise the press only selects.
    if (m_grip == kTurnGrip)
        m_drag = Drag::Turn;
    else if (m_grip >= 0)
        m_drag = Drag::Size;
    else if (!(m_selected->designFlags() & kNoMove))
        m_drag = Drag::Move;
}

void DesignView::mouseMoveEvent(QMouseEvent* event) {
    if (m_panning) {
        const QPoint moved = event->position().toPoint() - m_panStart;
        // Subtracting the movement scrolls the opposite way, so the page follows the mouse.
        horizontalScrollBar()->setValue(m_panScroll.x() - moved.x());
        verticalScrollBar()->setValue(m_panScroll.y() - moved.y());
        return;
    }
    if (!m_designMode) {
        QGraphicsView::mouseMoveEvent(event);
        return;
    }
    if (m_drag != Drag::None && m_selected) {
        dragTo(mapToScene(event->position().toPoint()));
        return;
    }
    // With space held, the open hand cursor stays.
    if (m_spaceHeld) return;
    const int grip = gripAt(event->position());
    viewport()->setCursor(grip == kTurnGrip ? Qt::CrossCursor
                          : grip >= 0       ? Qt::SizeAllCursor
                                            : Qt::ArrowCursor);
}

void DesignView::dragTo(const QPointF& scenePoint) {
    SceneObject& object = *m_selected;
    if (m_drag == Drag::Move) {
        // The delta is taken in the parent's coordinates, so an object under a rotated or scaled
        // parent still follows the mouse.
        const QGraphicsItem* parent = object.parentItem();
        const QPointF delta =
            parent ? parent->mapFromScene(scenePoint) - parent->mapFromScene(m_dragStart)
                   : scenePoint - m_dragStart;
        object.setPos(m_startPos + delta);
    } else if (m_drag == Drag::Turn) {
        const QPointF centre = m_startTransform.map(m_startBox.center());
        const QPointF d = scenePoint - centre;
        // The angle is absolute: a mouse straight above the centre gives atan2(−1, 0) = −90°, plus
        // 90 gives 0; straight to the right gives 90.
        object.setRotation(std::atan2(d.y(), d.x()) * 180 / std::numbers::pi + 90);
    } else {
        // Sizing works in the box's own coordinates as they were when the drag began: the
        // dragged edges follow the mouse, the others stay where they are on the screen.
        const QPointF p = m_startTransform.inverted().map(scenePoint);
        QRectF r = m_startBox;
        // Corner grips move two edges and edge-middle grips one, since a fraction of 0.5 matches
        // neither test. Each moved edge stops kSmallestBox short of its opposite: for the left
        // grip of a box from 0 to 100, a mouse at 120 gives left 99.
        const double fx = kGripFractions[m_grip][0], fy = kGripFractions[m_grip][1];
        if (fx == 0) r.setLeft(std::min(p.x(), r.right() - kSmallestBox));
        if (fx == 1) r.setRight(std::max(p.x(), r.left() + kSmallestBox));
        if (fy == 0) r.setTop(std::min(p.y(), r.bottom() - kSmallestBox));
        if (fy == 1) r.setBottom(std::max(p.y(), r.top() + kSmallestBox));
        // Maps the start box's local coordinates into the parent, the frame the new position is
        // given in.
        const QTransform startToParent =
            m_startTransform *
            (object.parentItem() ? object.parentItem()->sceneTransform().inverted() : QTransform());
        const QPointF corner = startToParent.map(r.topLeft());
        // The sign of a negative width or height is kept, so a mirrored object stays mirrored.
        const float width = static_cast<float>(r.width() * (object.width() < 0 ? -1 : 1));
        const float height = static_cast<float>(r.height() * (object.height() < 0 ? -1 : 1));
        object.setSize(width, height);
        // The new box turns about its own centre: place it so that its corner lands where
        // the dragged rectangle's corner is.
        const QPointF origin = object.transformOriginPoint();
        // Qt maps a local point q to pos + o + R(q − o) for transform origin o and rotation R, so
        // pos = corner − o + R·o puts local (0, 0) at corner; the origin is read after setSize, so
        // it belongs to the new box.
        const QPointF turned = QTransform().rotate(object.rotation()).map(origin);
        object.setPos(corner - origin + turned);
    }
    refresh();
}

void DesignView::mouseReleaseEvent(QMouseEvent* event) {
    if (m_panning) {
        m_panning = false;
        if (m_spaceHeld)
            viewport()->setCursor(Qt::OpenHandCursor);
        else
            viewport()->unsetCursor();
        return;
    }
    if (!m_designMode) {
        QGraphicsView::mouseReleaseEvent(event);
        return;
    }
    // Signals go out once per drag, at release, for any drag begun even if the mouse never moved;
    // a press that only selected has already signalled through select.
    const bool changed = m_drag != Drag::None;
    m_drag = Drag::None;
    if (changed) {
        emit selectionChanged(m_selected);
        if (m_selected) emit objectEdited(m_selected);
    }
}

void DesignView::mouseDoubleClickEvent(QMouseEvent* event) {
    if (!m_designMode) {
        QGraphicsView::mouseDoubleClickEvent(event);
        return;
    }
    // The first press of the double-click may have begun a drag; dropping it keeps the release
    // that follows from emitting edit signals.
    m_drag = Drag::None;
    emit objectDoubleClicked(objectAt(event->position().toPoint()));
}

void DesignView::contextMenuEvent(QContextMenuEvent* event) {
    if (!m_designMode) return;
    QMenu menu(this);
    emit contextMenuRequested(objectAt(event->pos()), &menu);
    if (!menu.isEmpty()) menu.exec(event->globalPos());
}

void DesignView::dragEnterEvent(QDragEnterEvent* event) {
    // Only drags carrying URLs are accepted; the drop itself keeps only local files.
    if (event->mimeData()->hasUrls()) event->acceptProposedAction();
}

void DesignView::dragMoveEvent(QDragMoveEvent* event) {
    if (event->mimeData()->hasUrls()) event->acceptProposedAction();
}

void DesignView::dropEvent(QDropEvent* event) {
    QStringList paths;
    for (const QUrl& url : event->mimeData()->urls())
        if (url.isLocalFile()) paths.append(url.toLocalFile());
    // A drop with no local file stays unaccepted and emits nothing.
    if (paths.isEmpty()) return;
    event->acceptProposedAction();
    emit filesDropped(paths);
}

void DesignView::setPlaceholderText(const QString& text) {
    if (text == m_placeholder) return;
    m_placeholder = text;
    refresh();
}

void DesignView::drawForeground(QPainter* painter, const QRectF&) {
    if (!m_placeholder.isEmpty()) {
        painter->save();
        // Drawing in viewport pixels keeps the text centred in the view whatever the scroll
        // position.
        painter->resetTransform();
        QFont font = painter->font();
        font.setPointSizeF(font.pointSizeF() * 1.6);
        painter->setFont(font);
        painter->setPen(palette().color(QPalette::PlaceholderText));
        painter->drawText(viewport()->rect(), Qt::AlignCenter, m_placeholder);
        painter->restore();
    }
    if (!m_designMode) return;
    // Grips show only in design mode, with a selection other than the page.
    const std::vector<QPointF> points = gripPoints();
    if (points.empty()) return;
    painter->save();
    painter->resetTransform();
    painter->setRenderHint(QPainter::Antialiasing, true);
    QPen outline(QColor(0x30, 0x70, 0xE0), 1, Qt::DashLine);
    painter->setPen(outline);
    painter->setBrush(Qt::NoBrush);
    // Corners 0, 2, 4 and 6, back to 0, outline the box as turned on screen.
    const QPolygonF box{points[0], points[2], points[4], points[6], points[0]};
    painter->drawPolyline(box);
    const DesignFlags flags = m_selected->designFlags();
    painter->setPen(QPen(QColor(0x30, 0x70, 0xE0), 1));
    // Only the actions the flags allow get drawn grips, matching what gripAt hits.
    if (!(flags & kNoRotate)) {
        painter->drawLine(points[1], points[kTurnGrip]);
        painter->setBrush(QColor(0x90, 0xE0, 0x90));
        painter->drawEllipse(points[kTurnGrip], kGripHalf + 1, kGripHalf + 1);
    }
    if (!(flags & kNoResize)) {
        painter->setBrush(QColor(0xFF, 0xFF, 0xFF));
        // Each grip square is 8 pixels across, centred on its point.
        for (int i = 0; i < 8; ++i)
            painter->drawRect(
                QRectF(points[static_cast<std::size_t>(i)] - QPointF(kGripHalf, kGripHalf),
                       QSizeF(2 * kGripHalf, 2 * kGripHalf)));
    }
    painter->restore();
}

} // namespace ornell
