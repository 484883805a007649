#pragma once

#include "collage/PuzzleShape.h"

namespace ornell {

// Shapes defined by a list of design points: free polygons, regular polygons and closed
// Bezier curves. Their handles are the scaled points; flips and quarter turns move all
// points about the centre of their box.
class PointsPuzzleShape : public PuzzleShape {
public:
    std::vector<Point> GetHandles() const override { return m_scaledPoints; }
    void Translate(int dx, int dy) override;
    void FlipHorizontal() override { Move(PointMove::FlipHorizontal); }
    void FlipVertical() override { Move(PointMove::FlipVertical); }
    void Rotate90CW() override { Move(PointMove::TurnClockwise); }
    void Rotate90CCW() override { Move(PointMove::TurnAnticlockwise); }

    const std::vector<Point>& DesignPoints() const { return m_designPoints; }
    const std::vector<Point>& ScaledPoints() const { return m_scaledPoints; }

protected:
    using PuzzleShape::PuzzleShape;
    void ScaleGeometry(int scaledWidth, int scaledHeight) override;
    void AssignGeometry(const PuzzleShape& source) override;
    virtual void Move(PointMove move);

    std::vector<Point> m_designPoints;

private:
    std::vector<Point> m_scaledPoints;
};

// A free polygon.
class PolygonPuzzleShape : public PointsPuzzleShape {
public:
    PolygonPuzzleShape(int canvasWidth, int canvasHeight)
        : PointsPuzzleShape(ShapeKind::Polygon, canvasWidth, canvasHeight) {}

    // Sets the design points; a list of fewer than 2 points is ignored.
    void SetPoints(std::vector<Point> points);
    // Moves design point `index`; ignored outside the list.
    void SetHandle(int index, Point point) override;
    void LoadFromStream(PatternReader& stream) override;

protected:
    std::vector<Point> MakePoints() const override { return ScaledPoints(); }
    void SaveData(PatternWriter& stream) const override;
};

// A centre, a vertex and an edge count define the geometry; the vertices are generated
// from them. The regular polygon and the closed curve share these three.
class CentredPuzzleShape : public PointsPuzzleShape {
public:
    // Sets the centre, the defining vertex and the edge count and regenerates the points.
    void SetGeometry(Point centre, Point vertex, int edgeCount);
    void Translate(int dx, int dy) override;

    Point Center() const { return m_center; }
    Point Vertex() const { return m_vertex; }
    int EdgeCount() const { return m_edgeCount; }

protected:
    using PointsPuzzleShape::PointsPuzzleShape;
    // The design points made from centre, vertex and edge count.
    virtual std::vector<Point> Generate() const = 0;
    void AssignGeometry(const PuzzleShape& source) override;
    void SaveCentre(PatternWriter& stream) const;
    // Reads centre, vertex and an edge count that must lie in minEdges .. 100.
    void LoadCentre(PatternReader& stream, int minEdges);

    Point m_center;
    Point m_vertex;
    int m_edgeCount = 0;
};

class RegularPolygonPuzzleShape : public CentredPuzzleShape {
public:
    RegularPolygonPuzzleShape(int canvasWidth, int canvasHeight)
        : CentredPuzzleShape(ShapeKind::RegularPolygon, canvasWidth, canvasHeight) {}

    // The index does not matter: the point becomes the defining vertex.
    void SetHandle(int index, Point point) override;
    // The vertices are not stored; they are made again from centre, vertex and edge count.
    void LoadFromStream(PatternReader& stream) override;

protected:
    std::vector<Point> Generate() const override;
    std::vector<Point> MakePoints() const override { return ScaledPoints(); }
    void SaveData(PatternWriter& stream) const override { SaveCentre(stream); }
    // The vertex list moves, the vertex becomes its first point, and the centre moves
    // with it, so that the vertices made again from the file are the ones shown.
    void Move(PointMove move) override;
};

class ClosedCurvePuzzleShape : public CentredPuzzleShape {
public:
    ClosedCurvePuzzleShape(int canvasWidth, int canvasHeight)
        : CentredPuzzleShape(ShapeKind::ClosedCurve, canvasWidth, canvasHeight) {}

    // Moves control point `index`; the first and the last move together.
    void SetHandle(int index, Point point) override;
    void LoadFromStream(PatternReader& stream) override;

protected:
    std::vector<Point> Generate() const override;
    std::vector<Point> MakePoints() const override;
    void SaveData(PatternWriter& stream) const override;
};

} // namespace ornell
