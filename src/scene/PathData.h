#pragma once

#include <QPainterPath>
#include <QString>
#include <QStringView>

namespace ornell {

// Outlines as SVG-like path text: the speech bubbles, the symbols and path objects keep
// their shape in it. The text may come from the clipboard, so the reader bounds everything.

// The outline the text describes, in the coordinates as written; an empty path for
// malformed or over-long text. It fills by the nonzero winding rule. Never throws, never
// hangs.
QPainterPath readPathData(QStringView text);

enum class PathCoordinates { Absolute, Relative };

// The path as text with M, L, C, Z and points "x,y" with three decimals; relative
// coordinates write m, l, c, z with each point measured from the one before.
QString writePathData(const QPainterPath& path,
                      PathCoordinates coordinates = PathCoordinates::Absolute);

} // namespace ornell
