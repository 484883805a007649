/*
 * Keeps a free-hand selection as a list of LassoPoints and paints the selection mask from it.
 * While the outline is open, press and drag append points, and a release near the first point
 * closes it. Once it is closed, press hit-tests for an anchor, a free point or an edge, straighten
 * rebuilds the list around that point, and drag moves it. Each change to the closed shape ends in
 * drawMask.
 */
#include "dialogs/LassoSelection.h"

#include "raster/Rounding.h"
#include "raster/Shapes.h"

#include <algorithm>
#include <cstdlib>

namespace ornell {
namespace {

// The squared distance from the last anchor beyond which a drag adds a new anchor.
constexpr int kAnchorSpacingSquared = 400;
// How far (in picture pixels, across the edge's minor axis) a press still hits an edge.
constexpr int kEdgeReach = 5;

// Inclusive test that accepts the two ends in either order, as an edge can run either way.
bool Between(int value, int a, int b) {
    return std::min(a, b) <= value && value <= std::max(a, b);
}

// Measures across the edge's minor axis: a flatter edge is read as the line's y at at.x, a steeper
// one as its x at at.y. For a=(0,0), b=(10,5) and at=(4,4), the slope is 0.5 and the line's y at x
// 4 is 2, so |2−4| < 5 is a hit; at=(4,8) misses by 6. A zero-length edge never hits, which also
// avoids a division by zero.
bool NearEdge(const LassoPoint& a, const LassoPoint& b, Point at) {
    const double dx = b.x - a.x;
    const double dy = b.y - a.y;
    if (dx == 0 && dy == 0) return false;
    if (std::abs(dx) >= std::abs(dy)) {
        const double slope = dy / dx;
        return Between(at.x, a.x, b.x) &&
               std::abs(RoundToInt(at.x * slope + (a.y - a.x * slope)) - at.y) < kEdgeReach;
    }
    const double slope = dx / dy;
    return Between(at.y, a.y, b.y) &&
           std::abs(RoundToInt(at.y * slope + (a.x - a.y * slope)) - at.x) < kEdgeReach;
}

LassoPoint Unmarked(const LassoPoint& p) {
    return {p.x, p.y, false, false};
}

} // namespace

LassoSelection::LassoSelection(const Bitmap32& picture)
    : Selection(picture) {}

// A square handle that includes its low edges: a point at (10,10) takes x and y from 6 to 13.
bool LassoSelection::near(const LassoPoint& point, Point at) const {
    return point.x - kHandleRadius <= at.x && at.x < point.x + kHandleRadius &&
           point.y - kHandleRadius <= at.y && at.y < point.y + kHandleRadius;
}

// Scans from the end, so the latest point wins where handles overlap.
int LassoSelection::anchorAt(Point at) const {
    for (int i = static_cast<int>(m_points.size()) - 1; i >= 0; --i)
        if (m_points[i].anchor && near(m_points[i], at)) return i;
    return -1;
}

int LassoSelection::pointAt(Point at) const {
    for (int i = static_cast<int>(m_points.size()) - 1; i >= 0; --i)
        if (near(m_points[i], at)) return i;
    return -1;
}

// Returns i + 1, the index at which a new point goes between i and i + 1.
int LassoSelection::edgeAt(Point at) const {
    for (std::size_t i = 0; i + 1 < m_points.size(); ++i)
        if (NearEdge(m_points[i], m_points[i + 1], at)) return static_cast<int>(i + 1);
    return -1;
}

// The max with 0 keeps the upper bound from dropping below the lower one for an empty picture,
// which std::clamp does not allow.
Point LassoSelection::heldInside(Point at) const {
    return {std::clamp(at.x, 0, std::max(clean().Width() - 1, 0)),
            std::clamp(at.y, 0, std::max(clean().Height() - 1, 0))};
}

void LassoSelection::press(Point at) {
    if (!clean().Contains(at.x, at.y)) return;
    m_held = true;
    if (!m_closed) {
        m_points.push_back({at.x, at.y, true, false});
        m_lastAnchor = at;
        return;
    }
    // A closed outline takes an anchor first, then a free point, then an edge, in the same order
    // as under(). A press on none of them leaves m_grabbed at −1, so the following drags do
    // nothing.
    if (const int anchor = anchorAt(at); anchor >= 0) {
        m_grabbed = m_points[anchor].straightened ? anchor : straighten(anchor);
    } else if (const int point = pointAt(at); point >= 0) {
        m_points[point].anchor = true;
        m_grabbed = straighten(point);
    } else if (const int edge = edgeAt(at); edge >= 0) {
        m_points.insert(m_points.begin() + edge, {at.x, at.y, true, false});
        m_grabbed = straighten(edge);
    }
    drawMask();
}

void LassoSelection::drag(Point at) {
    if (!m_held) return;
    at = heldInside(at);
    if (!m_closed) {
        const int dx = at.x - m_lastAnchor.x;
        const int dy = at.y - m_lastAnchor.y;
        // More than 20 pixels away: dx=15, dy=15 gives 450 and makes an anchor, while dx=12, dy=16
        // gives exactly 400 and does not.
        const bool anchor = dx * dx + dy * dy > kAnchorSpacingSquared;
        m_points.push_back({at.x, at.y, anchor, false});
        if (anchor) m_lastAnchor = at;
        return;
    }
    if (m_grabbed < 0) return;
    m_points[m_grabbed].x = at.x;
    m_points[m_grabbed].y = at.y;
    // The outline ends on a copy of its first point, which follows it.
    if (m_grabbed == 0) {
        m_points.back().x = at.x;
        m_points.back().y = at.y;
    }
    drawMask();
}

void LassoSelection::release(Point at) {
    if (!m_held) return;
    m_held = false;
    m_grabbed = -1;
    if (m_closed || m_points.empty() || !near(m_points.front(), heldInside(at))) return;
    // Closing needs two neighbouring points at different positions, so a lone click on the start
    // point leaves the outline open.
    const bool outlined = std::adjacent_find(m_points.begin(), m_points.end(),
                                             [](const LassoPoint& a, const LassoPoint& b) {
                                                 return a.point() != b.point();
                                             }) != m_points.end();
    if (!outlined) return;
    m_closed = true;
    // The last point lies within the first point's handle. Unmarking it lets anchorAt find the
    // first point there rather than this one.
    m_points.back().anchor = false;
    drawMask();
}

void LassoSelection::reset() {
    m_points.clear();
    m_closed = false;
    m_held = false;
    m_grabbed = -1;
    m_lastAnchor = {-100, -100};
    drawMask();
}

LassoSelection::Under LassoSelection::under(Point at) const {
    if (!m_closed) {
        return !m_points.empty() && near(m_points.front(), at) ? Under::StartPoint : Under::Nothing;
    }
    if (anchorAt(at) >= 0) return Under::Anchor;
    if (pointAt(at) >= 0) return Under::FreePoint;
    if (edgeAt(at) >= 0) return Under::Edge;
    return Under::Nothing;
}

// Only an anchor with at least three anchors in the list is straightened, and only if another
// anchor comes before it or it is the first point; otherwise the list is left alone and a is
// returned. The free points between a and its neighbouring anchors are dropped, so straight edges
// join them. With anchors at 0, 5 and 9 and points up to 14, straighten(5) keeps point 0, then the
// grabbed point, then points 9 to 14, and returns 1.
int LassoSelection::straighten(int a) {
    std::vector<int> anchors;
    for (int i = 0; i < static_cast<int>(m_points.size()); ++i)
        if (m_points[i].anchor) anchors.push_back(i);
    if (anchors.size() <= 2 || a > anchors.back()) return a;
    const auto at = std::find(anchors.begin(), anchors.end(), a);
    if (at == anchors.end()) return a;
    LassoPoint grabbed = m_points[a];
    grabbed.straightened = true;
    const auto from = [&](int first, int last) {
        return std::vector<LassoPoint>(m_points.begin() + first, m_points.begin() + last);
    };
    std::vector<LassoPoint> points;
    int index = 0;
    if (a == 0) {
        // The stretches on both sides of the first point: up to the next anchor, and after
        // the last anchor back to it.
        points.push_back(grabbed);
        const std::vector<LassoPoint> middle = from(*(at + 1), anchors.back() + 1);
        points.insert(points.end(), middle.begin(), middle.end());
        // The tail after the last anchor becomes a plain copy of the first point, so the outline
        // still ends where it starts.
        points.push_back(Unmarked(m_points.front()));
    } else {
        if (at == anchors.begin()) return a;
        const int previous = *(at - 1);
        points = from(0, previous + 1);
        points.push_back(grabbed);
        index = static_cast<int>(points.size()) - 1;
        if (a == anchors.back()) {
            points.push_back(Unmarked(m_points.front()));
        } else {
            const std::vector<LassoPoint> rest = from(*(at + 1), static_cast<int>(m_points.size()));
            points.insert(points.end(), rest.begin(), rest.end());
        }
    }
    m_points = std::move(points);
    return index;
}

Rect LassoSelection::cropBox() const {
    const Rect bounds = insideBounds();
    return bounds.Width() >= 2 && bounds.Height() >= 2 ? bounds : Rect{};
}

QPainterPath LassoSelection::outline() const {
    QPainterPath path;
    for (std::size_t i = 0; i < m_points.size(); ++i) {
        const QPointF centre(m_points[i].x + 0.5, m_points[i].y + 0.5);
        if (i == 0)
            path.moveTo(centre);
        else
            path.lineTo(centre);
    }
    if (m_closed) path.closeSubpath();
    return path;
}

void LassoSelection::drawMask() {
    Bitmap32& mask = maskToDraw();
    // Starts all opaque black; only a closed outline then paints its inside and its edges opaque
    // white.
    mask.Clear(0xFF000000u);
    if (!m_closed) return;
    std::vector<Point> corners;
    corners.reserve(m_points.size());
    for (const LassoPoint& p : m_points) corners.push_back(p.point());
    // The brush fills the polygon and the pen of width 1 covers its edges.
    FillPolygon(mask, corners, 0xFFFFFFFFu);
    for (std::size_t i = 0; i < corners.size(); ++i) {
        const Point& a = corners[i];
        const Point& b = corners[(i + 1) % corners.size()];
        DrawLine(mask, a.x, a.y, b.x, b.y, 0xFFFFFFFFu);
    }
}

} // namespace ornell
