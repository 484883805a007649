/*
 * Keeps the chosen region in picture pixels (m_region) and shows it as a box in view coordinates
 * (m_box). setImage() samples the picture down once; fit() works out the scale and picture area
 * for the present size and maps the region onto the box again; each drag step changes the box and
 * converts it back to picture pixels. regionChanged is emitted only on release after a real drag,
 * not from setRegion().
 */
#include "collagewindows/RegionSelector.h"

#include "rasterqt/BitmapImage.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>

namespace ornell {

namespace {

// Handles are 2 × 3 = 6 pixels square, and resizing keeps each box side at least 4 × 3 = 12 view
// pixels.
constexpr double kMargin = 3;
constexpr double kHandleHalf = 3;
constexpr double kLeastSide = 4 * kHandleHalf;

// Which edges each handle moves, in handle order: top-left, top middle, top-right, right
// middle, bottom-right, bottom middle, bottom-left, left middle.
constexpr bool kMovesLeft[8] = {true, false, false, false, false, false, true, true};
constexpr bool kMovesRight[8] = {false, false, true, true, true, false, false, false};
constexpr bool kMovesTop[8] = {true, true, true, false, false, false, false, false};
constexpr bool kMovesBottom[8] = {false, false, false, false, true, true, true, false};

// Clamping that tolerates low > high (a box already smaller than allowed): low wins.
double Within(double value, double low, double high) {
    return std::max(low, std::min(value, high));
}

} // namespace

RegionSelector::RegionSelector(QWidget* parent)
    : QWidget(parent) {
    setMinimumSize(140, 140);
    setMouseTracking(true);
}

void RegionSelector::setImage(const Bitmap32& picture) {
    m_pictureWidth = picture.Width();
    m_pictureHeight = picture.Height();
    m_sample = QImage();
    if (picture.Empty()) {
        fit();
        return;
    }
    // A 4000 × 3000 picture in a 175 × 175 view gives min(1, 350 / 4000, 350 / 3000) = 0.0875, a
    // 350 × 262 sample; a picture already that small keeps its size.
    const double reduce =
        std::min({1.0, 2.0 * width() / m_pictureWidth, 2.0 * height() / m_pictureHeight});
    Bitmap32 sample(std::max(1, static_cast<int>(m_pictureWidth * reduce)),
                    std::max(1, static_cast<int>(m_pictureHeight * reduce)));
    sample.DrawStretched(sample.BoundsRect(), picture.BoundsRect(), picture);
    m_sample = ToPremultipliedImage(sample);
    fit();
}

void RegionSelector::fit() {
    if (m_sample.isNull()) {
        m_shown = QImage();
        update();
        return;
    }
    // View pixels per picture pixel: for 4000 × 3000 in 175 × 175, min(169 / 4000, 169 / 3000) =
    // 0.04225, giving a 169 × 126.75 area whose top is at (175 − 126.75) / 2 = 24.125.
    m_scale = std::min((width() - 2 * kMargin) / m_pictureWidth,
                       (height() - 2 * kMargin) / m_pictureHeight);
    const QSizeF shown(m_pictureWidth * m_scale, m_pictureHeight * m_scale);
    m_pictureArea =
        QRectF(QPointF((width() - shown.width()) / 2, (height() - shown.height()) / 2), shown);
    m_shown = m_sample.scaled(shown.toSize().expandedTo(QSize(1, 1)), Qt::IgnoreAspectRatio,
                              Qt::SmoothTransformation);
    // The stored region is mapped again at the new scale, so a resize keeps the same part of the
    // picture.
    setRegion(m_region);
}

void RegionSelector::setRegion(const Rect& region) {
    if (region.right < region.left || region.bottom < region.top) return;
    m_region = region;
    const QPointF origin = m_pictureArea.topLeft();
    m_box = QRectF(origin + QPointF(region.left, region.top) * m_scale,
                   origin + QPointF(region.right, region.bottom) * m_scale);
    update();
}

std::array<QPointF, 8> RegionSelector::handles() const {
    const QRectF& b = m_box;
    const double midX = (b.left() + b.right()) / 2, midY = (b.top() + b.bottom()) / 2;
    return {QPointF(b.left(), b.top()),     QPointF(midX, b.top()),
            QPointF(b.right(), b.top()),    QPointF(b.right(), midY),
            QPointF(b.right(), b.bottom()), QPointF(midX, b.bottom()),
            QPointF(b.left(), b.bottom()),  QPointF(b.left(), midY)};
}

int RegionSelector::handleAt(QPointF point) const {
    const auto all = handles();
    // Searched from the last handle down, so where handles overlap on a tiny box the higher index
    // wins; each handle covers a half-open 6 × 6 square.
    for (int i = 7; i >= 0; --i) {
        const QPointF& h = all[static_cast<std::size_t>(i)];
        if (point.x() >= h.x() - kHandleHalf && point.x() < h.x() + kHandleHalf &&
            point.y() >= h.y() - kHandleHalf && point.y() < h.y() + kHandleHalf)
            return i;
    }
    return -1;
}

void RegionSelector::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), palette().color(QPalette::Window));
    if (m_shown.isNull()) return;
    painter.drawImage(m_pictureArea.topLeft(), m_shown);
    QPainterPath outside;
    outside.addRect(m_pictureArea);
    outside.addRect(m_box);
    // The picture rectangle plus the box, filled with the path's default odd-even rule, darkens
    // only the picture outside the box.
    painter.fillPath(outside, QColor(0, 0, 0, 127));
    painter.setPen(QPen(Qt::white, 1));
    painter.drawRect(m_box);
    for (const QPointF& h : handles())
        painter.drawRect(
            QRectF(h.x() - kHandleHalf, h.y() - kHandleHalf, 2 * kHandleHalf, 2 * kHandleHalf));
}

void RegionSelector::resizeEvent(QResizeEvent*) {
    fit();
}

void RegionSelector::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton || m_shown.isNull()) return;
    const QPointF at = event->position();
    m_handle = handleAt(at);
    // A handle takes priority over the box's inside, and a press elsewhere starts no drag;
    // m_dragged stays false until a move, so a plain click reports nothing.
    m_drag = m_handle >= 0 ? Drag::Resize : m_box.contains(at) ? Drag::Move : Drag::None;
    m_lastPoint = at;
    m_dragged = false;
}

void RegionSelector::mouseMoveEvent(QMouseEvent* event) {
    const QPointF at = event->position();
    if (m_drag == Drag::None) {
        setCursor(handleAt(at) >= 0    ? Qt::SizeAllCursor
                  : m_box.contains(at) ? Qt::PointingHandCursor
                                       : Qt::ArrowCursor);
        return;
    }
    // Moving uses the step since the last point; resizing puts the edges at the pointer itself.
    if (m_drag == Drag::Move)
        moveBox(at - m_lastPoint);
    else
        resizeBox(at);
    m_lastPoint = at;
    m_dragged = true;
    takeRegionFromBox();
    update();
}

void RegionSelector::mouseReleaseEvent(QMouseEvent*) {
    // The release of any button ends the drag.
    const bool report = m_drag != Drag::None && m_dragged;
    m_drag = Drag::None;
    if (report) emit regionChanged(m_region);
}

void RegionSelector::moveBox(QPointF delta) {
    const QRectF& area = m_pictureArea;
    // With the box's left at 10 and the area's left at 3, the step can go down to -7; a box wider
    // than the area is pushed to the area's left.
    delta.setX(Within(delta.x(), area.left() - m_box.left(), area.right() - m_box.right()));
    delta.setY(Within(delta.y(), area.top() - m_box.top(), area.bottom() - m_box.bottom()));
    m_box.translate(delta);
}

void RegionSelector::resizeBox(QPointF point) {
    const QRectF& area = m_pictureArea;
    const auto h = static_cast<std::size_t>(m_handle);
    // Each moved edge stays between the area's edge and the opposite edge less 12: dragging left
    // to 200 with right at 100 leaves left at 88.
    if (kMovesLeft[h]) m_box.setLeft(Within(point.x(), area.left(), m_box.right() - kLeastSide));
    if (kMovesRight[h]) m_box.setRight(Within(point.x(), m_box.left() + kLeastSide, area.right()));
    if (kMovesTop[h]) m_box.setTop(Within(point.y(), area.top(), m_box.bottom() - kLeastSide));
    if (kMovesBottom[h])
        m_box.setBottom(Within(point.y(), m_box.top() + kLeastSide, area.bottom()));
}

void RegionSelector::takeRegionFromBox() {
    const QPointF origin = m_pictureArea.topLeft();
    const auto picture = [&](double v, double from, int limit) {
        // Rounded to the nearest picture pixel and held within 0 .. size: a box left of 45.25 with
        // origin 3 and scale 0.04225 gives 42.25 / 0.04225 = 1000.
        return std::clamp(static_cast<int>(std::lround((v - from) / m_scale)), 0, limit);
    };
    m_region = {picture(m_box.left(), origin.x(), m_pictureWidth),
                picture(m_box.top(), origin.y(), m_pictureHeight),
                picture(m_box.right(), origin.x(), m_pictureWidth),
                picture(m_box.bottom(), origin.y(), m_pictureHeight)};
}

} // namespace ornell
