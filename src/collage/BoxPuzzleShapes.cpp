#include "collage/BoxPuzzleShapes.h"

#include "collage/Bezier.h"

#include <algorithm>

namespace ornell {

TRect Normalised(const TRect& r) {
    return {std::min(r.Left, r.Right), std::min(r.Top, r.Bottom), std::max(r.Left, r.Right),
            std::max(r.Top, r.Bottom)};
}

namespace {

int Middle(int a, int b) {
    return static_cast<int>((std::int64_t{a} + b) / 2);
}

} // namespace

std::vector<TPoint> TBoxPuzzleShape::GetHandles() const {
    const TRect& r = FScaledRect;
    const int mx = Middle(r.Left, r.Right), my = Middle(r.Top, r.Bottom);
    return {{r.Left, r.Top},     {mx, r.Top},    {r.Right, r.Top},   {r.Right, my},
            {r.Right, r.Bottom}, {mx, r.Bottom}, {r.Left, r.Bottom}, {r.Left, my}};
}

void TBoxPuzzleShape::Translate(int dx, int dy) {
    const TPoint a = OffsetPoint({FDesignRect.Left, FDesignRect.Top}, dx, dy);
    const TPoint b = OffsetPoint({FDesignRect.Right, FDesignRect.Bottom}, dx, dy);
    FDesignRect = {a.X, a.Y, b.X, b.Y};
    Refresh();
}

void TBoxPuzzleShape::Turn(TPointMove move) {
    std::vector<TPoint> corners{{FDesignRect.Left, FDesignRect.Top},
                                {FDesignRect.Right, FDesignRect.Bottom}};
    MovePoints(corners, move);
    FDesignRect = Normalised({corners[0].X, corners[0].Y, corners[1].X, corners[1].Y});
    Refresh();
}

void TBoxPuzzleShape::SetHandle(int index, TPoint point) {
    if (index < 0 || index > 7) return;
    TRect& r = FDesignRect;
    if (index == 0 || index == 6 || index == 7) r.Left = point.X;
    if (index == 0 || index == 1 || index == 2) r.Top = point.Y;
    if (index == 2 || index == 3 || index == 4) r.Right = point.X;
    if (index == 4 || index == 5 || index == 6) r.Bottom = point.Y;
    r = Normalised(r);
    Refresh();
}

void TBoxPuzzleShape::SetDesignRect(const TRect& rect) {
    FDesignRect = rect;
    Refresh();
}

void TBoxPuzzleShape::ScaleGeometry(int scaledWidth, int scaledHeight) {
    FScaledRect = {ScaleX(FDesignRect.Left, scaledWidth), ScaleY(FDesignRect.Top, scaledHeight),
                   ScaleX(FDesignRect.Right, scaledWidth),
                   ScaleY(FDesignRect.Bottom, scaledHeight)};
}

void TBoxPuzzleShape::SaveData(TPatternWriter& stream) const {
    stream.WritePoint({FDesignRect.Left, FDesignRect.Top});
    stream.WritePoint({FDesignRect.Right, FDesignRect.Bottom});
}

void TBoxPuzzleShape::LoadFromStream(TPatternReader& stream) {
    const TPoint a = stream.ReadPoint();
    const TPoint b = stream.ReadPoint();
    FDesignRect = {a.X, a.Y, b.X, b.Y};
}

void TBoxPuzzleShape::AssignGeometry(const TPuzzleShape& source) {
    FDesignRect = static_cast<const TBoxPuzzleShape&>(source).FDesignRect;
}

std::vector<TPoint> TRectPuzzleShape::MakePoints() const {
    const TRect& r = ScaledRect();
    return {{r.Left, r.Top}, {r.Right, r.Top}, {r.Right, r.Bottom}, {r.Left, r.Bottom}};
}

std::vector<TPoint> TEllipsePuzzleShape::MakePoints() const {
    const std::vector<TFloatPoint> controls = EllipseControlPoints(Normalised(ScaledRect()));
    std::vector<TPoint> points = FlattenBezier(controls);
    if (points.size() <= 13) points.clear();
    return points;
}

} // namespace ornell
