#pragma once

#include "collage/PuzzleShape.h"

namespace ornell {

// Shapes defined by a list of design points: free polygons, regular polygons and closed
// Bezier curves. Their handles are the scaled points; flips and quarter turns move all
// points about the centre of their box.
class TPointsPuzzleShape : public TPuzzleShape {
public:
    std::vector<TPoint> GetHandles() const override { return m_scaledPoints; }
    void Translate(int dx, int dy) override;
    void FlipHorizontal() override { Move(TPointMove::FlipHorizontal); }
    void FlipVertical() override { Move(TPointMove::FlipVertical); }
    void Rotate90CW() override { Move(TPointMove::TurnClockwise); }
    void Rotate90CCW() override { Move(TPointMove::TurnAnticlockwise); }

    const std::vector<TPoint>& DesignPoints() const { return m_designPoints; }
    const std::vector<TPoint>& ScaledPoints() const { return m_scaledPoints; }

protected:
    using TPuzzleShape::TPuzzleShape;
    void ScaleGeometry(int scaledWidth, int scaledHeight) override;
    void AssignGeometry(const TPuzzleShape& source) override;
    virtual void Move(TPointMove move);

    std::vector<TPoint> m_designPoints;

private:
    std::vector<TPoint> m_scaledPoints;
};

// A free polygon.
class TPolygonPuzzleShape : public TPointsPuzzleShape {
public:
    TPolygonPuzzleShape(int canvasWidth, int canvasHeight)
        : TPointsPuzzleShape(TShapeKind::skPolygon, canvasWidth, canvasHeight) {}

    // Sets the design points; a list of fewer than 2 points is ignored.
    void SetPoints(std::vector<TPoint> points);
    // Moves design point `index`; ignored outside the list.
    void SetHandle(int index, TPoint point) override;
    void LoadFromStream(TPatternReader& stream) override;

protected:
    std::vector<TPoint> MakePoints() const override { return ScaledPoints(); }
    void SaveData(TPatternWriter& stream) const override;
};

// A centre, a vertex and an edge count define the geometry; the vertices are generated
// from them. The regular polygon and the closed curve share these three.
class TCentredPuzzleShape : public TPointsPuzzleShape {
public:
    // Sets the centre, the defining vertex and the edge count and regenerates the points.
    void SetGeometry(TPoint centre, TPoint vertex, int edgeCount);
    void Translate(int dx, int dy) override;

    TPoint Center() const { return m_center; }
    TPoint Vertex() const { return m_vertex; }
    int EdgeCount() const { return m_edgeCount; }

protected:
    using TPointsPuzzleShape::TPointsPuzzleShape;
    // The design points made from centre, vertex and edge count.
    virtual std::vector<TPoint> Generate() const = 0;
    void AssignGeometry(const TPuzzleShape& source) override;
    void SaveCentre(TPatternWriter& stream) const;
    // Reads centre, vertex and an edge count that must lie in minEdges .. 100.
    void LoadCentre(TPatternReader& stream, int minEdges);

    TPoint m_center;
    TPoint m_vertex;
    int m_edgeCount = 0;
};

class TRegularPolygonPuzzleShape : public TCentredPuzzleShape {
public:
    TRegularPolygonPuzzleShape(int canvasWidth, int canvasHeight)
        : TCentredPuzzleShape(TShapeKind::skRegularPolygon, canvasWidth, canvasHeight) {}

    // The index does not matter: the point becomes the defining vertex.
    void SetHandle(int index, TPoint point) override;
    // The vertices are not stored; they are made again from centre, vertex and edge count.
    void LoadFromStream(TPatternReader& stream) override;

protected:
    std::vector<TPoint> Generate() const override;
    std::vector<TPoint> MakePoints() const override { return ScaledPoints(); }
    void SaveData(TPatternWriter& stream) const override { SaveCentre(stream); }
    // The vertex list moves, the vertex becomes its first point, and the centre moves
    // with it, so that the vertices made again from the file are the ones shown.
    void Move(TPointMove move) override;
};

class TClosedCurvePuzzleShape : public TCentredPuzzleShape {
public:
    TClosedCurvePuzzleShape(int canvasWidth, int canvasHeight)
        : TCentredPuzzleShape(TShapeKind::skClosedCurve, canvasWidth, canvasHeight) {}

    // Moves control point `index`; the first and the last move together.
    void SetHandle(int index, TPoint point) override;
    void LoadFromStream(TPatternReader& stream) override;

protected:
    std::vector<TPoint> Generate() const override;
    std::vector<TPoint> MakePoints() const override;
    void SaveData(TPatternWriter& stream) const override;
};

} // namespace ornell
