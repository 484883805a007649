/*
 * Builds the fixtures that the pattern file tests read. BuiltinPattern extracts a bundled pattern
 * file from the resources, and EveryKind builds a 300 × 200 pattern holding one shape of each of
 * the five kinds in a fixed order. The file tests depend on that order, the coordinates and the
 * fill colours for their byte counts and kind checks.
 */
#include "PatternFiles.h"

#include "collage/BoxPuzzleShapes.h"
#include "collage/PointPuzzleShapes.h"
#include "raster/Resources.h"

#include <gtest/gtest.h>
#include <memory>

namespace ornell::test {

Bytes BuiltinPattern(const std::string& name) {
    Bytes bytes;
    // A failed extraction records a non-fatal failure naming the pattern, and the caller still
    // gets whatever bytes were filled in.
    EXPECT_TRUE(ExtractResourceFile("ZEP_Patterns", "bin", "Patterns/" + name + ".ppdf", bytes))
        << name;
    return bytes;
}

PatternPuzzle EveryKind() {
    PatternPuzzle pattern;
    pattern.SetCanvasSize(300, 200);
    auto rect = std::make_unique<RectPuzzleShape>(300, 200);
    rect->SetDesignRect({3, 3, 140, 96});
    rect->SetFillColor(0xFFFF99C2);
    pattern.AddShape(std::move(rect));
    auto polygon = std::make_unique<PolygonPuzzleShape>(300, 200);
    polygon->SetPoints({{150, 3}, {296, 3}, {296, 96}, {200, 60}});
    polygon->SetFillColor(0xFFFFDB72);
    pattern.AddShape(std::move(polygon));
    auto regular = std::make_unique<RegularPolygonPuzzleShape>(300, 200);
    regular->SetGeometry({70, 150}, {70, 105}, 5);
    regular->SetFillColor(0xFFB6D172);
    pattern.AddShape(std::move(regular));
    auto curve = std::make_unique<ClosedCurvePuzzleShape>(300, 200);
    // Two edges give 3 × 2 + 1 = 7 points, the 7 × 8 bytes counted in the round-trip size.
    curve->SetGeometry({180, 150}, {220, 190}, 2);
    curve->SetHandle(1, {130, 100});
    curve->SetFillColor(0xFF77CABB);
    pattern.AddShape(std::move(curve));
    auto ellipse = std::make_unique<EllipsePuzzleShape>(300, 200);
    ellipse->SetDesignRect({230, 110, 296, 196});
    // The one fill with alpha below 0xFF, checked after the round trip.
    ellipse->SetFillColor(0x80A5DAF9);
    pattern.AddShape(std::move(ellipse));
    return pattern;
}

} // namespace ornell::test
