#pragma once

#include "collage/PuzzleShape.h"

namespace ornell {

// Shapes defined by a rectangle: the rectangle itself and the ellipse inscribed in it.
// Handles are the four corners and four edge middles; flips leave them alone; a quarter
// turn turns the two defining corners about their box's centre.
class BoxPuzzleShape : public PuzzleShape {
public:
    std::vector<Point> GetHandles() const override;
    void Translate(int dx, int dy) override;
    void FlipHorizontal() override {}
    void FlipVertical() override {}
    void Rotate90CW() override { Turn(PointMove::TurnClockwise); }
    void Rotate90CCW() override { Turn(PointMove::TurnAnticlockwise); }
    // Handle 0 moves Left and Top, 1 Top, 2 Top and Right, 3 Right, 4 Right and Bottom,
    // 5 Bottom, 6 Left and Bottom, 7 Left; the rectangle is then normalised.
    void SetHandle(int index, Point point) override;
    void LoadFromStream(PatternReader& stream) override;

    // Design rectangle (Left, Top, Right, Bottom as edges, not normalised).
    void SetDesignRect(const Rect& rect);
    const Rect& DesignRect() const { return m_designRect; }
    const Rect& ScaledRect() const { return m_scaledRect; }

protected:
    using PuzzleShape::PuzzleShape;
    void ScaleGeometry(int scaledWidth, int scaledHeight) override;
    void SaveData(PatternWriter& stream) const override;
    void AssignGeometry(const PuzzleShape& source) override;

private:
    void Turn(PointMove move);

    Rect m_designRect;
    Rect m_scaledRect;
};

class RectPuzzleShape : public BoxPuzzleShape {
public:
    RectPuzzleShape(int canvasWidth, int canvasHeight)
        : BoxPuzzleShape(ShapeKind::Rectangle, canvasWidth, canvasHeight) {}

protected:
    // The four corners: top-left, top-right, bottom-right, bottom-left.
    std::vector<Point> MakePoints() const override;
};

class EllipsePuzzleShape : public BoxPuzzleShape {
public:
    EllipsePuzzleShape(int canvasWidth, int canvasHeight)
        : BoxPuzzleShape(ShapeKind::Ellipse, canvasWidth, canvasHeight) {}

protected:
    // Four flattened Bezier quarter arcs; none for an ellipse of 13 points or fewer.
    std::vector<Point> MakePoints() const override;
};

// The same rectangle with Left <= Right and Top <= Bottom.
Rect Normalised(const Rect& r);

} // namespace ornell
