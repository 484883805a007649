/*
 * Shapes whose outline comes from a list of design points, kept alongside copies scaled to the
 * output. Polygons hold free points, while regular polygons and closed curves generate theirs from
 * a centre, a vertex and an edge count through Generate. Edits change the design points and then
 * call Refresh. Each LoadFromStream reads the record SaveData writes and throws BadPatternData on
 * any value out of range.
 */
#include "collage/PointPuzzleShapes.h"

#include "collage/Bezier.h"

namespace ornell {

void PointsPuzzleShape::Translate(int dx, int dy) {
    for (Point& p : m_designPoints) p = OffsetPoint(p, dx, dy);
    Refresh();
}

void PointsPuzzleShape::ScaleGeometry(int scaledWidth, int scaledHeight) {
    // Sized to the design points, then every entry is overwritten.
    m_scaledPoints.resize(m_designPoints.size());
    for (std::size_t i = 0; i < m_designPoints.size(); ++i)
        m_scaledPoints[i] = {ScaleX(m_designPoints[i].x, scaledWidth),
                             ScaleY(m_designPoints[i].y, scaledHeight)};
}

void PointsPuzzleShape::AssignGeometry(const PuzzleShape& source) {
    // The cast requires the source to be a PointsPuzzleShape; DuplicateSelected meets this by
    // making the copy of the same kind.
    m_designPoints = static_cast<const PointsPuzzleShape&>(source).m_designPoints;
}

void PointsPuzzleShape::Move(PointMove move) {
    MovePoints(m_designPoints, move);
    Refresh();
}

void PolygonPuzzleShape::SetPoints(std::vector<Point> points) {
    // Fewer than 2 points is ignored.
    if (points.size() < 2) return;
    m_designPoints = std::move(points);
    Refresh();
}

void PolygonPuzzleShape::SetHandle(int index, Point point) {
    // An index out of range is ignored.
    if (index < 0 || static_cast<std::size_t>(index) >= m_designPoints.size()) return;
    m_designPoints[static_cast<std::size_t>(index)] = point;
    Refresh();
}

void PolygonPuzzleShape::SaveData(PatternWriter& stream) const {
    stream.WriteInt32(static_cast<std::int32_t>(m_designPoints.size()));
    for (const Point& p : m_designPoints) stream.WritePoint(p);
}

void PolygonPuzzleShape::LoadFromStream(PatternReader& stream) {
    // Each point is two 32-bit fields, 8 bytes, so the count is checked against the bytes left.
    const int count = stream.ReadCount(8);
    if (count > kMaxPolygonPoints)
        throw BadPatternData("a polygon in the pattern file has more points than allowed");
    m_designPoints.resize(static_cast<std::size_t>(count));
    for (Point& p : m_designPoints) p = stream.ReadPoint(CanvasWidth(), CanvasHeight());
}

void CentredPuzzleShape::SetGeometry(Point centre, Point vertex, int edgeCount) {
    m_center = centre;
    m_vertex = vertex;
    m_edgeCount = edgeCount;
    // The points are generated again, which replaces any points moved one by one.
    m_designPoints = Generate();
    Refresh();
}

void CentredPuzzleShape::Translate(int dx, int dy) {
    m_center = OffsetPoint(m_center, dx, dy);
    m_vertex = OffsetPoint(m_vertex, dx, dy);
    // Centre and vertex move first, then the base class moves every design point and refreshes.
    PointsPuzzleShape::Translate(dx, dy);
}

void CentredPuzzleShape::AssignGeometry(const PuzzleShape& source) {
    const auto& other = static_cast<const CentredPuzzleShape&>(source);
    m_center = other.m_center;
    m_vertex = other.m_vertex;
    m_edgeCount = other.m_edgeCount;
    PointsPuzzleShape::AssignGeometry(source);
}

// Written as centre, vertex, edge count, the order LoadCentre reads.
void CentredPuzzleShape::SaveCentre(PatternWriter& stream) const {
    stream.WritePoint(m_center);
    stream.WritePoint(m_vertex);
    stream.WriteInt32(m_edgeCount);
}

void CentredPuzzleShape::LoadCentre(PatternReader& stream, int minEdges) {
    m_center = stream.ReadPoint(CanvasWidth(), CanvasHeight());
    m_vertex = stream.ReadPoint(CanvasWidth(), CanvasHeight());
    // minEdges is 3 for regular polygons and 2 for closed curves; the top is kMaxShapeEdges for
    // both.
    m_edgeCount = stream.ReadInt32();
    if (m_edgeCount < minEdges || m_edgeCount > kMaxShapeEdges)
        throw BadPatternData("an edge count in the pattern file is out of range");
}

std::vector<Point> RegularPolygonPuzzleShape::Generate() const {
    return RegularPolygonVertices(m_center, m_vertex, m_edgeCount);
}

void RegularPolygonPuzzleShape::SetHandle(int, Point point) {
    // The index is ignored: any handle moves the vertex and regenerates every point.
    m_vertex = point;
    m_designPoints = Generate();
    Refresh();
}

void RegularPolygonPuzzleShape::LoadFromStream(PatternReader& stream) {
    LoadCentre(stream, 3);
    // The generated vertices are checked as well as the two points read.
    m_designPoints = Generate();
    // The vertices go round the centre at the vertex's distance, which may reach further
    // than the two points read.
    for (const Point& p : m_designPoints)
        if (!NearCanvas(p, CanvasWidth(), CanvasHeight()))
            throw BadPatternData(
                "a regular polygon in the pattern file reaches far outside its canvas");
}

void RegularPolygonPuzzleShape::Move(PointMove move) {
    // With fewer than 2 points the shape is left unchanged.
    if (m_designPoints.size() < 2) return;
    m_center = MovePoint(m_center, m_designPoints, move);
    MovePoints(m_designPoints, move);
    // After the move, the vertex becomes the first generated point.
    m_vertex = m_designPoints.front();
    Refresh();
}

std::vector<Point> ClosedCurvePuzzleShape::Generate() const {
    return ClosedCurveControlPoints(m_center, m_vertex, m_edgeCount);
}

void ClosedCurvePuzzleShape::SetHandle(int index, Point point) {
    if (index < 0 || static_cast<std::size_t>(index) >= m_designPoints.size()) return;
    m_designPoints[static_cast<std::size_t>(index)] = point;
    // The first and last control points are one point; editing either sets both, so the curve
    // stays closed.
    if (index == 0 || static_cast<std::size_t>(index) == m_designPoints.size() - 1)
        m_designPoints.front() = m_designPoints.back() = point;
    Refresh();
}

std::vector<Point> ClosedCurvePuzzleShape::MakePoints() const {
    // The outline is the scaled control points, flattened.
    return FlattenBezier(ScaledPoints());
}

void ClosedCurvePuzzleShape::SaveData(PatternWriter& stream) const {
    SaveCentre(stream);
    // After the centre record, the control point count and points, as LoadFromStream reads them.
    stream.WriteInt32(static_cast<std::int32_t>(m_designPoints.size()));
    for (const Point& p : m_designPoints) stream.WritePoint(p);
}

void ClosedCurvePuzzleShape::LoadFromStream(PatternReader& stream) {
    LoadCentre(stream, 2);
    const int count = stream.ReadCount(8);
    // For 4 edges, 13 points; at 100 edges, 301.
    if (count != 3 * m_edgeCount + 1)
        throw BadPatternData("a closed curve's point count does not fit its edge count");
    m_designPoints.resize(static_cast<std::size_t>(count));
    for (Point& p : m_designPoints) p = stream.ReadPoint(CanvasWidth(), CanvasHeight());
}

} // namespace ornell
