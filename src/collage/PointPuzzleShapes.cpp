#include "collage/PointPuzzleShapes.h"

#include "collage/Bezier.h"

namespace ornell {

void TPointsPuzzleShape::Translate(int dx, int dy) {
    for (TPoint& p : FDesignPoints) p = OffsetPoint(p, dx, dy);
    Refresh();
}

void TPointsPuzzleShape::ScaleGeometry(int scaledWidth, int scaledHeight) {
    FScaledPoints.resize(FDesignPoints.size());
    for (std::size_t i = 0; i < FDesignPoints.size(); ++i)
        FScaledPoints[i] = {ScaleX(FDesignPoints[i].X, scaledWidth),
                            ScaleY(FDesignPoints[i].Y, scaledHeight)};
}

void TPointsPuzzleShape::AssignGeometry(const TPuzzleShape& source) {
    FDesignPoints = static_cast<const TPointsPuzzleShape&>(source).FDesignPoints;
}

void TPointsPuzzleShape::Move(TPointMove move) {
    MovePoints(FDesignPoints, move);
    Refresh();
}

void TPolygonPuzzleShape::SetPoints(std::vector<TPoint> points) {
    if (points.size() < 2) return;
    FDesignPoints = std::move(points);
    Refresh();
}

void TPolygonPuzzleShape::SetHandle(int index, TPoint point) {
    if (index < 0 || static_cast<std::size_t>(index) >= FDesignPoints.size()) return;
    FDesignPoints[static_cast<std::size_t>(index)] = point;
    Refresh();
}

void TPolygonPuzzleShape::SaveData(TPatternWriter& stream) const {
    stream.WriteInt32(static_cast<std::int32_t>(FDesignPoints.size()));
    for (const TPoint& p : FDesignPoints) stream.WritePoint(p);
}

void TPolygonPuzzleShape::LoadFromStream(TPatternReader& stream) {
    const int count = stream.ReadCount(8);
    FDesignPoints.resize(static_cast<std::size_t>(count));
    for (TPoint& p : FDesignPoints) p = stream.ReadPoint();
}

void TCentredPuzzleShape::SetGeometry(TPoint centre, TPoint vertex, int edgeCount) {
    FCenter = centre;
    FVertex = vertex;
    FEdgeCount = edgeCount;
    FDesignPoints = Generate();
    Refresh();
}

void TCentredPuzzleShape::Translate(int dx, int dy) {
    FCenter = OffsetPoint(FCenter, dx, dy);
    FVertex = OffsetPoint(FVertex, dx, dy);
    TPointsPuzzleShape::Translate(dx, dy);
}

void TCentredPuzzleShape::AssignGeometry(const TPuzzleShape& source) {
    const auto& other = static_cast<const TCentredPuzzleShape&>(source);
    FCenter = other.FCenter;
    FVertex = other.FVertex;
    FEdgeCount = other.FEdgeCount;
    TPointsPuzzleShape::AssignGeometry(source);
}

void TCentredPuzzleShape::SaveCentre(TPatternWriter& stream) const {
    stream.WritePoint(FCenter);
    stream.WritePoint(FVertex);
    stream.WriteInt32(FEdgeCount);
}

void TCentredPuzzleShape::LoadCentre(TPatternReader& stream, int minEdges) {
    FCenter = stream.ReadPoint();
    FVertex = stream.ReadPoint();
    FEdgeCount = stream.ReadInt32();
    if (FEdgeCount < minEdges || FEdgeCount > 100)
        throw TBadPatternData("an edge count in the pattern file is out of range");
}

std::vector<TPoint> TRegularPolygonPuzzleShape::Generate() const {
    return RegularPolygonVertices(FCenter, FVertex, FEdgeCount);
}

void TRegularPolygonPuzzleShape::SetHandle(int, TPoint point) {
    FVertex = point;
    FDesignPoints = Generate();
    Refresh();
}

void TRegularPolygonPuzzleShape::LoadFromStream(TPatternReader& stream) {
    LoadCentre(stream, 3);
    FDesignPoints = Generate();
}

void TRegularPolygonPuzzleShape::Move(TPointMove move) {
    if (FDesignPoints.size() < 2) return;
    FCenter = MovePoint(FCenter, FDesignPoints, move);
    MovePoints(FDesignPoints, move);
    FVertex = FDesignPoints.front();
    Refresh();
}

std::vector<TPoint> TClosedCurvePuzzleShape::Generate() const {
    return ClosedCurveControlPoints(FCenter, FVertex, FEdgeCount);
}

void TClosedCurvePuzzleShape::SetHandle(int index, TPoint point) {
    if (index < 0 || static_cast<std::size_t>(index) >= FDesignPoints.size()) return;
    FDesignPoints[static_cast<std::size_t>(index)] = point;
    if (index == 0 || static_cast<std::size_t>(index) == FDesignPoints.size() - 1)
        FDesignPoints.front() = FDesignPoints.back() = point;
    Refresh();
}

std::vector<TPoint> TClosedCurvePuzzleShape::MakePoints() const {
    return FlattenBezier(ScaledPoints());
}

void TClosedCurvePuzzleShape::SaveData(TPatternWriter& stream) const {
    SaveCentre(stream);
    stream.WriteInt32(static_cast<std::int32_t>(FDesignPoints.size()));
    for (const TPoint& p : FDesignPoints) stream.WritePoint(p);
}

void TClosedCurvePuzzleShape::LoadFromStream(TPatternReader& stream) {
    LoadCentre(stream, 2);
    const int count = stream.ReadCount(8);
    if (count != 3 * FEdgeCount + 1)
        throw TBadPatternData("a closed curve's point count does not fit its edge count");
    FDesignPoints.resize(static_cast<std::size_t>(count));
    for (TPoint& p : FDesignPoints) p = stream.ReadPoint();
}

} // namespace ornell
