#include "collage/BoxPuzzleShapes.h"

#include "collage/Bezier.h"

#include <algorithm>

namespace ornell {

TRect Normalised(const TRect& r) {
    return {std::min(r.left, r.right), std::min(r.top, r.bottom), std::max(r.left, r.right),
            std::max(r.top, r.bottom)};
}

namespace {

int Middle(int a, int b) {
    return static_cast<int>((std::int64_t{a} + b) / 2);
}

} // namespace

std::vector<TPoint> TBoxPuzzleShape::GetHandles() const {
    const TRect& r = m_scaledRect;
    const int mx = Middle(r.left, r.right), my = Middle(r.top, r.bottom);
    return {{r.left, r.top},     {mx, r.top},    {r.right, r.top},   {r.right, my},
            {r.right, r.bottom}, {mx, r.bottom}, {r.left, r.bottom}, {r.left, my}};
}

void TBoxPuzzleShape::Translate(int dx, int dy) {
    const TPoint a = OffsetPoint({m_designRect.left, m_designRect.top}, dx, dy);
    const TPoint b = OffsetPoint({m_designRect.right, m_designRect.bottom}, dx, dy);
    m_designRect = {a.x, a.y, b.x, b.y};
    Refresh();
}

void TBoxPuzzleShape::Turn(TPointMove move) {
    std::vector<TPoint> corners{{m_designRect.left, m_designRect.top},
                                {m_designRect.right, m_designRect.bottom}};
    MovePoints(corners, move);
    m_designRect = Normalised({corners[0].x, corners[0].y, corners[1].x, corners[1].y});
    Refresh();
}

void TBoxPuzzleShape::SetHandle(int index, TPoint point) {
    if (index < 0 || index > 7) return;
    TRect& r = m_designRect;
    if (index == 0 || index == 6 || index == 7) r.left = point.x;
    if (index == 0 || index == 1 || index == 2) r.top = point.y;
    if (index == 2 || index == 3 || index == 4) r.right = point.x;
    if (index == 4 || index == 5 || index == 6) r.bottom = point.y;
    r = Normalised(r);
    Refresh();
}

void TBoxPuzzleShape::SetDesignRect(const TRect& rect) {
    m_designRect = rect;
    Refresh();
}

void TBoxPuzzleShape::ScaleGeometry(int scaledWidth, int scaledHeight) {
    m_scaledRect = {ScaleX(m_designRect.left, scaledWidth), ScaleY(m_designRect.top, scaledHeight),
                   ScaleX(m_designRect.right, scaledWidth),
                   ScaleY(m_designRect.bottom, scaledHeight)};
}

void TBoxPuzzleShape::SaveData(TPatternWriter& stream) const {
    stream.WritePoint({m_designRect.left, m_designRect.top});
    stream.WritePoint({m_designRect.right, m_designRect.bottom});
}

void TBoxPuzzleShape::LoadFromStream(TPatternReader& stream) {
    const TPoint a = stream.ReadPoint();
    const TPoint b = stream.ReadPoint();
    m_designRect = {a.x, a.y, b.x, b.y};
}

void TBoxPuzzleShape::AssignGeometry(const TPuzzleShape& source) {
    m_designRect = static_cast<const TBoxPuzzleShape&>(source).m_designRect;
}

std::vector<TPoint> TRectPuzzleShape::MakePoints() const {
    const TRect& r = ScaledRect();
    return {{r.left, r.top}, {r.right, r.top}, {r.right, r.bottom}, {r.left, r.bottom}};
}

std::vector<TPoint> TEllipsePuzzleShape::MakePoints() const {
    const std::vector<TFloatPoint> controls = EllipseControlPoints(Normalised(ScaledRect()));
    std::vector<TPoint> points = FlattenBezier(controls);
    if (points.size() <= 13) points.clear();
    return points;
}

} // namespace ornell
