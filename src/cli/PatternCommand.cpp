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

std::string Point(TPoint p) {
    return std::to_string(p.x) + "," + std::to_string(p.y);
}

std::string Points(const std::vector<TPoint>& points) {
    std::string text;
    for (const TPoint& p : points) text += " " + Point(p);
    return text;
}

const char* KindName(TShapeKind kind) {
    switch (kind) {
    case TShapeKind::skRectangle:
        return "rectangle";
    case TShapeKind::skPolygon:
        return "polygon";
    case TShapeKind::skRegularPolygon:
        return "regular-polygon";
    case TShapeKind::skClosedCurve:
        return "closed-curve";
    case TShapeKind::skEllipse:
        return "ellipse";
    }
    return "unknown";
}

// Kind, fill colour and design geometry: a rectangle's or ellipse's Left,Top and
// Right,Bottom; a polygon's points; a regular polygon's or closed curve's centre, vertex and
// edge count, and a closed curve's control points.
std::string Describe(const TPuzzleShape& shape) {
    char colour[16];
    std::snprintf(colour, sizeof colour, "%08X", shape.FillColor());
    std::string line = std::string(KindName(shape.Kind())) + " " + colour;
    if (const auto* box = dynamic_cast<const TBoxPuzzleShape*>(&shape)) {
        const TRect& r = box->DesignRect();
        return line + " " + Point({r.left, r.top}) + " " + Point({r.right, r.bottom});
    }
    if (const auto* centred = dynamic_cast<const TCentredPuzzleShape*>(&shape)) {
        line += " centre " + Point(centred->Center()) + " vertex " + Point(centred->Vertex()) +
                " edges " + std::to_string(centred->EdgeCount());
        if (shape.Kind() == TShapeKind::skRegularPolygon) return line;
        return line + " points" + Points(centred->DesignPoints());
    }
    const auto& polygon = dynamic_cast<const TPointsPuzzleShape&>(shape);
    return line + Points(polygon.DesignPoints());
}

} // namespace

int RunPattern(Arguments args) {
    if (args.size() != 2 || args[0] != "dump")
        throw UsageError("usage: ornell pattern dump PATTERN");
    TPatternPuzzle pattern;
    if (!pattern.LoadFromStream(ReadPatternBytes(args[1])))
        throw Failure("cannot read " + args[1] + ": not a pattern file, or damaged");
    std::printf("canvas %d %d\n", pattern.CanvasWidth(), pattern.CanvasHeight());
    for (int i = 0; i < pattern.ShapeCount(); ++i)
        std::printf("%s\n", Describe(pattern.Shape(i)).c_str());
    return 0;
}

} // namespace ornell::cli
