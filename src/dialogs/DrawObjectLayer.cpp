/*
 * Keeps the placed objects in stacking order, each with a selected flag, on a child widget that is
 * sized to the view's viewport. A press goes through pressAt, which maps the point into picture
 * coordinates and picks a drag mode: grip, band, move or none. Later moves act on that mode, and a
 * left release finishes a band. Painting puts the objects under a transform that matches the
 * view's zoom and scroll. Frames, grips and the band are drawn in view pixels, so they keep their
 * size at any zoom.
 */
#include "dialogs/DrawObjectLayer.h"

#include "dialogs/DrawObjectPaint.h"
#include "dialogs/PictureView.h"
#include "shell/Lang.h"

#include <QContextMenuEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <algorithm>
#include <cmath>

namespace ornell {
namespace {

// How far from an outline or a grip a press still takes it, in view pixels.
constexpr double kReach = 4;
// Side of a grip square in view pixels; gripAt accepts presses up to half of this plus one, that
// is 4.5 view pixels, from a grip's centre.
constexpr double kGripSize = 7;
// A band smaller than this in both directions is a click, not a band.
constexpr double kSmallestBand = 5;

} // namespace

// The layer holds no copy of the view's transform: every paint asks the view, so a repaint on zoom
// or scroll is all that is needed.
DrawObjectLayer::DrawObjectLayer(PictureView* view)
    : QWidget(view->viewport())
    , m_view(view) {
    setObjectName(QStringLiteral("drawingArea"));
    setAccessibleName(lang(TextKey::STR_SPEICAL_OBJ));
    setFocusPolicy(Qt::StrongFocus);
    setGeometry(view->viewport()->rect());
    // The filter keeps the layer the same size as the viewport after every resize (see
    // eventFilter).
    view->viewport()->installEventFilter(this);
    connect(view, &PictureView::zoomChanged, this, [this] { update(); });
    for (QScrollBar* bar : {view->horizontalScrollBar(), view->verticalScrollBar()})
        connect(bar, &QScrollBar::valueChanged, this, [this] { update(); });
}

// The result is a copy, so callers can keep it while the layer changes.
std::vector<DrawObject> DrawObjectLayer::objects() const {
    std::vector<DrawObject> objects;
    for (const Placed& placed : m_placed) objects.push_back(placed.object);
    return objects;
}

std::vector<DrawObject> DrawObjectLayer::selectedObjects() const {
    std::vector<DrawObject> objects;
    for (const Placed& placed : m_placed)
        if (placed.selected) objects.push_back(placed.object);
    return objects;
}

std::size_t DrawObjectLayer::selectedCount() const {
    return static_cast<std::size_t>(std::count_if(m_placed.begin(), m_placed.end(),
                                                  [](const Placed& p) { return p.selected; }));
}

// Answers nothing whenever the selection is not exactly one object, even if several are selected.
std::optional<std::size_t> DrawObjectLayer::currentIndex() const {
    if (selectedCount() != 1) return std::nullopt;
    const auto found =
        std::find_if(m_placed.begin(), m_placed.end(), [](const Placed& p) { return p.selected; });
    return static_cast<std::size_t>(found - m_placed.begin());
}

const DrawObject* DrawObjectLayer::current() const {
    const std::optional<std::size_t> index = currentIndex();
    return index ? &m_placed[*index].object : nullptr;
}

// The old selection is cleared first, so only the new objects, placed last and therefore on top,
// end up selected.
void DrawObjectLayer::add(std::vector<DrawObject> objects) {
    for (Placed& placed : m_placed) placed.selected = false;
    for (DrawObject& object : objects) m_placed.push_back({std::move(object), true});
    update();
    emit selectionChanged();
}

void DrawObjectLayer::selectAll() {
    for (Placed& placed : m_placed) placed.selected = true;
    update();
    emit selectionChanged();
}

void DrawObjectLayer::clearSelection() {
    for (Placed& placed : m_placed) placed.selected = false;
    update();
    emit selectionChanged();
}

void DrawObjectLayer::removeSelected() {
    std::erase_if(m_placed, [](const Placed& p) { return p.selected; });
    update();
    emit selectionChanged();
}

// The partition puts unselected objects first and keeps the order inside each group, so [A, B*, C,
// D*] becomes [A, C, B*, D*].
void DrawObjectLayer::bringSelectedToFront() {
    std::stable_partition(m_placed.begin(), m_placed.end(),
                          [](const Placed& p) { return !p.selected; });
    update();
}

// The same partition with the test reversed: [A, B*, C, D*] becomes [B*, D*, A, C].
void DrawObjectLayer::sendSelectedToBack() {
    std::stable_partition(m_placed.begin(), m_placed.end(),
                          [](const Placed& p) { return p.selected; });
    update();
}

// The edit runs only with exactly one object selected; currentEdited lets listeners refresh the
// properties.
void DrawObjectLayer::editCurrent(const std::function<void(DrawObject&)>& edit) {
    const std::optional<std::size_t> index = currentIndex();
    if (!index) return;
    edit(m_placed[*index].object);
    update();
    emit currentEdited();
}

// Turns the press reach from view pixels into picture units: at zoom 2, 4 view pixels are 2
// picture pixels.
double DrawObjectLayer::hitReach() const {
    return kReach / m_view->zoom();
}

// Searches from the top of the stack down, so where objects overlap the one drawn last wins.
std::optional<std::size_t> DrawObjectLayer::objectAt(QPointF at) const {
    for (std::size_t i = m_placed.size(); i-- > 0;)
        if (hitsDrawObject(m_placed[i].object, at, hitReach())) return i;
    return std::nullopt;
}

int DrawObjectLayer::gripAt(QPointF at) const {
    // Grips belong to the frame of a lone selection: with several selected, a press on a
    // frame always moves them all.
    const DrawObject* object = current();
    if (!object) return -1;
    const std::vector<QPointF> grips = drawObjectGrips(*object);
    // This is a square test, not a circle. At zoom 1 the reach is (3.5 + 1) = 4.5 picture pixels
    // on each axis. The index it returns is the grip's place in drawObjectGrips and is handed back
    // to moveDrawObjectGrip.
    const double reach = (kGripSize / 2 + 1) / m_view->zoom();
    for (std::size_t i = 0; i < grips.size(); ++i)
        if (std::abs(grips[i].x() - at.x()) <= reach && std::abs(grips[i].y() - at.y()) <= reach)
            return static_cast<int>(i);
    return -1;
}

// Grips are tested before objects, and only for the left button. A miss clears the selection and,
// with the left button, starts a band. A hit on a selected object with Ctrl deselects it; with the
// left button alone it starts moving the whole selection. A hit on an unselected object adds it
// when Shift or Ctrl is held and otherwise replaces the selection.
void DrawObjectLayer::pressAt(QPointF viewPoint, Qt::MouseButton button,
                              Qt::KeyboardModifiers modifiers) {
    const QPointF at = m_view->viewToPicture(viewPoint);
    const bool left = button == Qt::LeftButton;
    m_drag = Drag::None;
    m_pressed = at;
    // m_moved is the whole-pixel offset already applied during this drag; moveSelection only adds
    // the difference.
    m_moved = QPoint();
    m_grip = left ? gripAt(at) : -1;
    if (m_grip >= 0) {
        m_drag = Drag::Grip;
        return;
    }
    const std::optional<std::size_t> hit = objectAt(at);
    if (!hit) {
        for (Placed& placed : m_placed) placed.selected = false;
        if (left) {
            m_drag = Drag::Band;
            // For a band, m_pressed is overwritten with the view point, because the band is
            // painted and measured in view pixels; in the other modes it stays in picture
            // coordinates.
            m_pressed = viewPoint;
            m_bandEnd = viewPoint;
        }
    } else if (m_placed[*hit].selected) {
        if (modifiers & Qt::ControlModifier)
            m_placed[*hit].selected = false;
        else if (left)
            m_drag = Drag::Move;
    } else {
        if (!(modifiers & (Qt::ShiftModifier | Qt::ControlModifier)))
            for (Placed& placed : m_placed) placed.selected = false;
        m_placed[*hit].selected = true;
        if (left) m_drag = Drag::Move;
    }
    update();
    emit selectionChanged();
}

// Rounds the total offset since the press and applies only what is new. Press at x 10, pointer at
// 12.6: whole is 3 and the step is 3. At 13.2 whole is still 3, so nothing happens. At 13.6 whole
// is 4 and the step is 1.
void DrawObjectLayer::moveSelection(QPointF picturePoint) {
    const QPointF offset = picturePoint - m_pressed;
    const QPoint whole(static_cast<int>(std::lround(offset.x())),
                       static_cast<int>(std::lround(offset.y())));
    // Sub-pixel moves cause no repaint and no signal.
    if (whole == m_moved) return;
    const QPointF step = whole - m_moved;
    m_moved = whole;
    for (Placed& placed : m_placed)
        if (placed.selected) moveDrawObject(placed.object, step);
    update();
    emit currentEdited();
}

// A band counts when it reaches 5 view pixels in either direction, so a 3 by 10 band selects.
// Objects whose bounds merely meet the band are added to the selection, which the press has
// already cleared.
void DrawObjectLayer::selectInBand() {
    const QRectF band = QRectF(m_pressed, m_bandEnd).normalized();
    if (band.width() < kSmallestBand && band.height() < kSmallestBand) return;
    const QRectF inPicture =
        QRectF(m_view->viewToPicture(band.topLeft()), m_view->viewToPicture(band.bottomRight()));
    for (Placed& placed : m_placed)
        if (drawObjectBounds(placed.object).intersects(inPicture)) placed.selected = true;
    emit selectionChanged();
}

// Taking focus here lets the drawing area's keys act on the selection that was just pressed.
void DrawObjectLayer::mousePressEvent(QMouseEvent* event) {
    setFocus(Qt::MouseFocusReason);
    pressAt(event->position(), event->button(), event->modifiers());
}

void DrawObjectLayer::mouseMoveEvent(QMouseEvent* event) {
    // Dragging follows only while the left button is held.
    if (!(event->buttons() & Qt::LeftButton)) return;
    switch (m_drag) {
    case Drag::Band:
        m_bandEnd = event->position();
        update();
        break;
    case Drag::Move:
        moveSelection(m_view->viewToPicture(event->position()));
        break;
    case Drag::Grip:
        // Grip drags go through editCurrent, so they apply only to a lone selection and emit
        // currentEdited.
        editCurrent([this, to = m_view->viewToPicture(event->position())](DrawObject& object) {
            moveDrawObjectGrip(object, m_grip, to);
        });
        break;
    case Drag::None:
        break;
    }
}

// Only a left release ends a drag; a band takes the release point as its final corner before
// selecting.
void DrawObjectLayer::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return;
    if (m_drag == Drag::Band) {
        m_bandEnd = event->position();
        selectInBand();
    }
    m_drag = Drag::None;
    update();
}

// The point is sent in picture coordinates so that a new object can be placed where the menu was
// opened.
void DrawObjectLayer::contextMenuEvent(QContextMenuEvent* event) {
    emit contextMenuAsked(m_view->viewToPicture(event->pos()), event->globalPos());
}

void DrawObjectLayer::enterEvent(QEnterEvent*) {
    // The drawing area's keys (Delete, copy, paste) work while the pointer is over it.
    setFocus(Qt::MouseFocusReason);
}

// Losing focus on leave stops the keys once the pointer is elsewhere.
void DrawObjectLayer::leaveEvent(QEvent*) {
    clearFocus();
}

bool DrawObjectLayer::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_view->viewport() && event->type() == QEvent::Resize)
        setGeometry(m_view->viewport()->rect());
    return QWidget::eventFilter(watched, event);
}

// The painter first moves to where picture (0, 0) lands in the view, then scales by the zoom. This
// lets objects given in picture coordinates land on the right view pixels. The transform is
// restored before the selection is drawn, so frames and grips stay one pixel wide.
void DrawObjectLayer::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.save();
    painter.translate(m_view->pictureToView(QPointF(0, 0)));
    painter.scale(m_view->zoom(), m_view->zoom());
    for (const Placed& placed : m_placed) paintDrawObject(painter, placed.object);
    painter.restore();
    paintSelection(painter);
    if (m_drag == Drag::Band) {
        painter.setPen(QPen(Qt::black, 1, Qt::DotLine));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(QRectF(m_pressed, m_bandEnd).normalized());
    }
}

// Each frame is drawn solid white and then dashed black on top, so it shows over both light and
// dark pictures.
void DrawObjectLayer::paintSelection(QPainter& painter) const {
    const auto toView = [this](QPointF p) { return m_view->pictureToView(p); };
    for (const Placed& placed : m_placed) {
        if (!placed.selected) continue;
        const QRectF bounds = drawObjectBounds(placed.object);
        const QRectF frame(toView(bounds.topLeft()), toView(bounds.bottomRight()));
        painter.setBrush(Qt::NoBrush);
        painter.setPen(QPen(Qt::white, 1));
        painter.drawRect(frame);
        painter.setPen(QPen(Qt::black, 1, Qt::DashLine));
        painter.drawRect(frame);
    }
    const DrawObject* object = current();
    if (!object) return;
    const std::vector<QPointF> grips = drawObjectGrips(*object);
    if (object->kind == DrawObjectKind::Bezier || object->kind == DrawObjectKind::WideBezier) {
        // Each control grip hangs from the end of the segment it steers.
        painter.setPen(QPen(Qt::gray, 1, Qt::DotLine));
        for (std::size_t i = 1; i + 2 < grips.size(); i += 3) {
            painter.drawLine(toView(grips[i - 1]), toView(grips[i]));
            painter.drawLine(toView(grips[i + 1]), toView(grips[i + 2]));
        }
    }
    painter.setPen(QPen(Qt::black, 1));
    painter.setBrush(Qt::white);
    // Each grip is a square of fixed view size, centred on the grip's point.
    for (QPointF grip : grips) {
        const QPointF at = toView(grip);
        painter.drawRect(
            QRectF(at.x() - kGripSize / 2, at.y() - kGripSize / 2, kGripSize, kGripSize));
    }
}

} // namespace ornell
