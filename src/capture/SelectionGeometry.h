#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

#include <array>
#include <optional>
#include <vector>

namespace ornell::capture {

// Where the capture window puts the selection and its decorations, in screen pixels. Plain
// functions of the screen's size, so the window only applies what they give.

// A selection smaller than this on either side is a click (or a slip of the mouse): it gets
// no handles, no size label and no toolbar.
inline constexpr int kMinDecoratedSide = 10;
// Picked window rectangles keep this distance from the screen's edges, so the outline drawn
// around them stays visible.
inline constexpr int kWindowInset = 3;
// The toolbar's distance from the selection and from the screen's edges.
inline constexpr int kToolbarGap = 2;
inline constexpr int kHandleSide = 8;

bool HasDecorations(const QSize& selection);

// The selection spanned while dragging from `press` to `cursor`, in either direction.
QRect DraggedSelection(const QPoint& press, const QPoint& cursor);

// The first window (topmost first) whose rectangle holds the cursor, kept kWindowInset
// pixels inside the screen; nothing when the cursor is over no window.
std::optional<QRect> WindowUnderCursor(const std::vector<QRect>& topmostFirst, const QPoint& cursor,
                                       const QSize& screen);

// The toolbar's top-left corner: under the selection, right edges aligned; kept on the
// screen, and at the top of the screen when there is no room below.
QPoint ToolbarPosition(const QRect& selection, const QSize& toolbar, const QSize& screen);

// The size label's top-left corner relative to the selection: above it when there is room,
// else just inside its top-left corner.
QPoint SizeLabelOffset(const QRect& selection, int labelHeight);

// The four edge handles relative to the selection, in the order left, right, top, bottom.
std::array<QRect, 4> HandleRects(const QSize& selection);

// The selection moved so its top-left corner is at `topLeft`, stopped flush with the
// screen's edges.
QRect MovedSelection(const QRect& selection, const QPoint& topLeft, const QSize& screen);

enum class Edge { Left, Right, Top, Bottom };

// The selection with one edge moved by `delta` pixels, kept on the screen. A step that would
// leave the selection kMinDecoratedSide pixels or less across is not taken.
QRect ResizedSelection(const QRect& selection, Edge edge, int delta, const QSize& screen);

// The magnifier shows a region of this size from around the cursor, stretched twofold.
inline constexpr QSize kMagnifierSource{54, 36};

// The magnifier's top-left corner: below right of the cursor, flipped to the other side of
// the cursor where it would leave the screen. `size` includes the hint strip under it.
QPoint MagnifierPosition(const QPoint& cursor, const QSize& size, const QSize& screen);

// The screen region the magnifier enlarges: centred near the cursor, kept on the screen.
QRect MagnifierSource(const QPoint& cursor, const QSize& screen);

} // namespace ornell::capture
