/*
 * Implements `pattern dump`, which loads a pattern file and prints its canvas size, then one line
 * for each shape. Describe chooses what geometry to print from the shape's dynamic type. Box
 * shapes give two corners. Centred shapes give their centre, vertex and edge count, and closed
 * curves add their control points. Any other shape is treated as a points shape.
 */
#include "cli/CliError.h"
#include "cli/CollageContent.h"
#include "cli/Commands.h"
#include "collage/BoxPuzzleShapes.h"
#include "collage/PatternPuzzle.h"
#include "collage/PointPuzzleShapes.h"

#include <cstdio>
#include <string>

namespace ornell::cli {

namespace {

std::string PointText(Point p) {
    return std::to_string(p.x) + "," + std::to_string(p.y);
}

std::string PointsText(const std::vector<Point>& points) {
    std::string text;
    for (const Point& p : points) text += " " + PointText(p);
    return text;
}

const char* KindName(ShapeKind kind) {
    switch (kind) {
    case ShapeKind::Rectangle:
        return "rectangle";
    case ShapeKind::Polygon:
        return "polygon";
    case ShapeKind::RegularPolygon:
        return "regular-polygon";
    case ShapeKind::ClosedCurve:
        return "closed-curve";
    case ShapeKind::Ellipse:
        return "ellipse";
    }
    // Reached only for a value outside the listed kinds.
    return "unknown";
}

// Kind, fill colour and design geometry: a rectangle's or ellipse's Left,Top and
// Right,Bottom; a polygon's points; a regular polygon's or closed curve's centre, vertex and
// edge count, and a closed curve's control points.
std::string Describe(const PuzzleShape& shape) {
    char colour[16];
    // Eight upper-case hex digits, for example 0xFF00FF00 becomes "FF00FF00"; 16 bytes hold them
    // and the terminating NUL.
    std::snprintf(colour, sizeof colour, "%08X", shape.FillColor());
    std::string line = std::string(KindName(shape.Kind())) + " " + colour;
    if (const auto* box = dynamic_cast<const BoxPuzzleShape*>(&shape)) {
        const Rect& r = box->DesignRect();
        return line + " " + PointText({r.left, r.top}) + " " + PointText({r.right, r.bottom});
    }
    if (const auto* centred = dynamic_cast<const CentredPuzzleShape*>(&shape)) {
        line += " centre " + PointText(centred->Center()) + " vertex " +
                PointText(centred->Vertex()) + " edges " + std::to_string(centred->EdgeCount());
        // A regular polygon's line ends after its edge count; closed curves go on to list their
        // points.
        if (shape.Kind() == ShapeKind::RegularPolygon) return line;
        return line + " points" + PointsText(centred->DesignPoints());
    }
    // A reference dynamic_cast throws std::bad_cast if the shape is none of the three classes.
    const auto& polygon = dynamic_cast<const PointsPuzzleShape&>(shape);
    return line + PointsText(polygon.DesignPoints());
}

} // namespace

int RunPattern(Arguments args) {
    if (args.size() != 2 || args[0] != "dump")
        throw UsageError("usage: ornell pattern dump PATTERN");
    PatternPuzzle pattern;
    // A stream the loader rejects is reported as a Failure naming the file.
    if (!pattern.LoadFromStream(ReadPatternBytes(args[1])))
        throw Failure("cannot read " + args[1] + ": not a pattern file, or damaged");
    std::printf("canvas %d %d\n", pattern.CanvasWidth(), pattern.CanvasHeight());
    for (int i = 0; i < pattern.ShapeCount(); ++i)
        std::printf("%s\n", Describe(pattern.Shape(i)).c_str());
    return 0;
}

} // namespace ornell::cli
