#include "collage/PointPuzzleShapes.h"

#include "collage/Bezier.h"

namespace ornell {

void TPointsPuzzleShape::Translate(int dx, int dy) {
    for (TPoint& p : m_designPoints) p = OffsetPoint(p, dx, dy);
    Refresh();
}

void TPointsPuzzleShape::ScaleGeometry(int scaledWidth, int scaledHeight) {
    m_scaledPoints.resize(m_designPoints.size());
    for (std::size_t i = 0; i < m_designPoints.size(); ++i)
        m_scaledPoints[i] = {ScaleX(m_designPoints[i].x, scaledWidth),
                            ScaleY(m_designPoints[i].y, scaledHeight)};
}

void TPointsPuzzleShape::AssignGeometry(const TPuzzleShape& source) {
    m_designPoints = static_cast<const TPointsPuzzleShape&>(source).m_designPoints;
}

void TPointsPuzzleShape::Move(TPointMove move) {
    MovePoints(m_designPoints, move);
    Refresh();
}

void TPolygonPuzzleShape::SetPoints(std::vector<TPoint> points) {
    if (points.size() < 2) return;
    m_designPoints = std::move(points);
    Refresh();
}

void TPolygonPuzzleShape::SetHandle(int index, TPoint point) {
    if (index < 0 || static_cast<std::size_t>(index) >= m_designPoints.size()) return;
    m_designPoints[static_cast<std::size_t>(index)] = point;
    Refresh();
}

void TPolygonPuzzleShape::SaveData(TPatternWriter& stream) const {
    stream.WriteInt32(static_cast<std::int32_t>(m_designPoints.size()));
    for (const TPoint& p : m_designPoints) stream.WritePoint(p);
}

void TPolygonPuzzleShape::LoadFromStream(TPatternReader& stream) {
    const int count = stream.ReadCount(8);
    m_designPoints.resize(static_cast<std::size_t>(count));
    for (TPoint& p : m_designPoints) p = stream.ReadPoint();
}

void TCentredPuzzleShape::SetGeometry(TPoint centre, TPoint vertex, int edgeCount) {
    m_center = centre;
    m_vertex = vertex;
    m_edgeCount = edgeCount;
    m_designPoints = Generate();
    Refresh();
}

void TCentredPuzzleShape::Translate(int dx, int dy) {
    m_center = OffsetPoint(m_center, dx, dy);
    m_vertex = OffsetPoint(m_vertex, dx, dy);
    TPointsPuzzleShape::Translate(dx, dy);
}

void TCentredPuzzleShape::AssignGeometry(const TPuzzleShape& source) {
    const auto& other = static_cast<const TCentredPuzzleShape&>(source);
    m_center = other.m_center;
    m_vertex = other.m_vertex;
    m_edgeCount = other.m_edgeCount;
    TPointsPuzzleShape::AssignGeometry(source);
}

void TCentredPuzzleShape::SaveCentre(TPatternWriter& stream) const {
    stream.WritePoint(m_center);
    stream.WritePoint(m_vertex);
    stream.WriteInt32(m_edgeCount);
}

void TCentredPuzzleShape::LoadCentre(TPatternReader& stream, int minEdges) {
    m_center = stream.ReadPoint();
    m_vertex = stream.ReadPoint();
    m_edgeCount = stream.ReadInt32();
    if (m_edgeCount < minEdges || m_edgeCount > 100)
        throw TBadPatternData("an edge count in the pattern file is out of range");
}

std::vector<TPoint> TRegularPolygonPuzzleShape::Generate() const {
    return RegularPolygonVertices(m_center, m_vertex, m_edgeCount);
}

void TRegularPolygonPuzzleShape::SetHandle(int, TPoint point) {
    m_vertex = point;
    m_designPoints = Generate();
    Refresh();
}

void TRegularPolygonPuzzleShape::LoadFromStream(TPatternReader& stream) {
    LoadCentre(stream, 3);
    m_designPoints = Generate();
}

void TRegularPolygonPuzzleShape::Move(TPointMove move) {
    if (m_designPoints.size() < 2) return;
    m_center = MovePoint(m_center, m_designPoints, move);
    MovePoints(m_designPoints, move);
    m_vertex = m_designPoints.front();
    Refresh();
}

std::vector<TPoint> TClosedCurvePuzzleShape::Generate() const {
    return ClosedCurveControlPoints(m_center, m_vertex, m_edgeCount);
}

void TClosedCurvePuzzleShape::SetHandle(int index, TPoint point) {
    if (index < 0 || static_cast<std::size_t>(index) >= m_designPoints.size()) return;
    m_designPoints[static_cast<std::size_t>(index)] = point;
    if (index == 0 || static_cast<std::size_t>(index) == m_designPoints.size() - 1)
        m_designPoints.front() = m_designPoints.back() = point;
    Refresh();
}

std::vector<TPoint> TClosedCurvePuzzleShape::MakePoints() const {
    return FlattenBezier(ScaledPoints());
}

void TClosedCurvePuzzleShape::SaveData(TPatternWriter& stream) const {
    SaveCentre(stream);
    stream.WriteInt32(static_cast<std::int32_t>(m_designPoints.size()));
    for (const TPoint& p : m_designPoints) stream.WritePoint(p);
}

void TClosedCurvePuzzleShape::LoadFromStream(TPatternReader& stream) {
    LoadCentre(stream, 2);
    const int count = stream.ReadCount(8);
    if (count != 3 * m_edgeCount + 1)
        throw TBadPatternData("a closed curve's point count does not fit its edge count");
    m_designPoints.resize(static_cast<std::size_t>(count));
    for (TPoint& p : m_designPoints) p = stream.ReadPoint();
}

} // namespace ornell
