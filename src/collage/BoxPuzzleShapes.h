#pragma once

#include "collage/PuzzleShape.h"

namespace ornell {

// Shapes defined by a rectangle: the rectangle itself and the ellipse inscribed in it.
// Handles are the four corners and four edge middles; flips leave them alone; a quarter
// turn turns the two defining corners about their box's centre.
class TBoxPuzzleShape : public TPuzzleShape {
public:
    std::vector<TPoint> GetHandles() const override;
    void Translate(int dx, int dy) override;
    void FlipHorizontal() override {}
    void FlipVertical() override {}
    void Rotate90CW() override { Turn(TPointMove::TurnClockwise); }
    void Rotate90CCW() override { Turn(TPointMove::TurnAnticlockwise); }
    // Handle 0 moves Left and Top, 1 Top, 2 Top and Right, 3 Right, 4 Right and Bottom,
    // 5 Bottom, 6 Left and Bottom, 7 Left; the rectangle is then normalised.
    void SetHandle(int index, TPoint point) override;
    void LoadFromStream(TPatternReader& stream) override;

    // Design rectangle (Left, Top, Right, Bottom as edges, not normalised).
    void SetDesignRect(const TRect& rect);
    const TRect& DesignRect() const { return m_designRect; }
    const TRect& ScaledRect() const { return m_scaledRect; }

protected:
    using TPuzzleShape::TPuzzleShape;
    void ScaleGeometry(int scaledWidth, int scaledHeight) override;
    void SaveData(TPatternWriter& stream) const override;
    void AssignGeometry(const TPuzzleShape& source) override;

private:
    void Turn(TPointMove move);

    TRect m_designRect;
    TRect m_scaledRect;
};

class TRectPuzzleShape : public TBoxPuzzleShape {
public:
    TRectPuzzleShape(int canvasWidth, int canvasHeight)
        : TBoxPuzzleShape(TShapeKind::skRectangle, canvasWidth, canvasHeight) {}

protected:
    // The four corners: top-left, top-right, bottom-right, bottom-left.
    std::vector<TPoint> MakePoints() const override;
};

class TEllipsePuzzleShape : public TBoxPuzzleShape {
public:
    TEllipsePuzzleShape(int canvasWidth, int canvasHeight)
        : TBoxPuzzleShape(TShapeKind::skEllipse, canvasWidth, canvasHeight) {}

protected:
    // Four flattened Bezier quarter arcs; none for an ellipse of 13 points or fewer.
    std::vector<TPoint> MakePoints() const override;
};

// The same rectangle with Left <= Right and Top <= Bottom.
TRect Normalised(const TRect& r);

} // namespace ornell
