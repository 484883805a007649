/*
 * Pure geometry for the capture window's selection, handles, toolbar, size label and magnifier,
 * all in screen pixels. Each function takes the screen's size as an argument and clamps or flips
 * its result to stay on the screen, so the window only applies the returned rectangles and points.
 * None of the functions keeps any state.
 */
#include "capture/SelectionGeometry.h"

#include <algorithm>
#include <cstdlib>

namespace ornell::capture {

bool HasDecorations(const QSize& selection) {
    // A selection must reach the minimum on both sides; 10x200 has decorations, 9x200 does not.
    return selection.width() >= kMinDecoratedSide && selection.height() >= kMinDecoratedSide;
}

QRect DraggedSelection(const QPoint& press, const QPoint& cursor) {
    // The pixel under the cursor is not part of the selection; a press alone selects one.
    const int width = std::max(std::abs(cursor.x() - press.x()) - 1, 1);
    const int height = std::max(std::abs(cursor.y() - press.y()) - 1, 1);
    const int left = cursor.x() < press.x() ? press.x() - width : press.x();
    const int top = cursor.y() < press.y() ? press.y() - height : press.y();
    return {left, top, width, height};
}

std::optional<QRect> WindowUnderCursor(const std::vector<QRect>& topmostFirst, const QPoint& cursor,
                                       const QSize& screen) {
    // The list is topmost first, so the first hit is the visible window under the cursor.
    const auto hit = std::find_if(topmostFirst.begin(), topmostFirst.end(),
                                  [&](const QRect& window) { return window.contains(cursor); });
    if (hit == topmostFirst.end()) return std::nullopt;
    // On a 1920x1080 screen the allowed area is (3,3,1914,1074); a window that falls entirely
    // outside it clamps to empty and gives nothing.
    const QRect inside(kWindowInset, kWindowInset, screen.width() - 2 * kWindowInset,
                       screen.height() - 2 * kWindowInset);
    const QRect clamped = hit->intersected(inside);
    if (clamped.isEmpty()) return std::nullopt;
    return clamped;
}

QPoint ToolbarPosition(const QRect& selection, const QSize& toolbar, const QSize& screen) {
    int x = selection.x() + selection.width() - toolbar.width();
    int y = selection.y() + selection.height() + kToolbarGap;
    // The toolbar starts under the selection with the right edges aligned: a selection
    // (100,100,200,50) and an 80x30 toolbar give (220,152). It is then pushed at least kToolbarGap
    // from the left and top.
    x = std::max(x, kToolbarGap);
    y = std::max(y, kToolbarGap);
    // The right edge clamp runs last, so it wins over the gap on a screen narrower than the
    // toolbar.
    if (x + toolbar.width() > screen.width()) x = screen.width() - toolbar.width();
    if (y + toolbar.height() > screen.height()) y = kToolbarGap;
    return {x, y};
}

QPoint SizeLabelOffset(const QRect& selection, int labelHeight) {
    // The label goes above only when the full label height fits above the selection's top;
    // otherwise it sits one pixel inside.
    if (selection.y() > labelHeight) return {1, -labelHeight};
    return {1, 1};
}

std::array<QRect, 4> HandleRects(const QSize& selection) {
    // Each handle straddles its edge by half its side: on a 100x50 selection, the left handle is
    // at (-4,21), the right at (96,21), the top at (46,-4) and the bottom at (46,46).
    const int outside = kHandleSide / 2;
    const int middleX = (selection.width() - kHandleSide) / 2;
    const int middleY = (selection.height() - kHandleSide) / 2;
    const QSize side(kHandleSide, kHandleSide);
    return {QRect(QPoint(-outside, middleY), side),
            QRect(QPoint(selection.width() - outside, middleY), side),
            QRect(QPoint(middleX, -outside), side),
            QRect(QPoint(middleX, selection.height() - outside), side)};
}

QRect MovedSelection(const QRect& selection, const QPoint& topLeft, const QSize& screen) {
    // The max with 0 keeps the clamp's upper bound from falling below its lower bound when the
    // selection is larger than the screen; the selection then sits at 0.
    const int x = std::clamp(topLeft.x(), 0, std::max(screen.width() - selection.width(), 0));
    const int y = std::clamp(topLeft.y(), 0, std::max(screen.height() - selection.height(), 0));
    return {QPoint(x, y), selection.size()};
}

QRect ResizedSelection(const QRect& selection, Edge edge, int delta, const QSize& screen) {
    // Edges as exclusive coordinates, so a selection flush with the screen ends at its width.
    int left = selection.x();
    int top = selection.y();
    int right = selection.x() + selection.width();
    int bottom = selection.y() + selection.height();
    switch (edge) {
    case Edge::Left:
        left = std::clamp(left + delta, 0, screen.width());
        break;
    case Edge::Right:
        right = std::clamp(right + delta, 0, screen.width());
        break;
    case Edge::Top:
        top = std::clamp(top + delta, 0, screen.height());
        break;
    case Edge::Bottom:
        bottom = std::clamp(bottom + delta, 0, screen.height());
        break;
    }
    // The step is refused as a whole rather than cut short: a 20-wide selection at x 0 whose left
    // edge moves by 12 would be 8 wide, so it stays as it was.
    if (right - left <= kMinDecoratedSide || bottom - top <= kMinDecoratedSide) return selection;
    return {left, top, right - left, bottom - top};
}

QPoint MagnifierPosition(const QPoint& cursor, const QSize& size, const QSize& screen) {
    constexpr int kCursorGap = 16;
    constexpr int kFlippedGap = 5;
    int x = cursor.x() + kCursorGap;
    int y = cursor.y() + kCursorGap;
    // Each axis flips separately: cursor x 1900, a magnifier 120 wide and a screen 1920 wide give
    // x 1916, which overflows, so x becomes 1900-120-5 = 1775.
    if (x + size.width() >= screen.width()) x = cursor.x() - size.width() - kFlippedGap;
    if (y + size.height() >= screen.height()) y = cursor.y() - size.height() - kFlippedGap;
    return {x, y};
}

QRect MagnifierSource(const QPoint& cursor, const QSize& screen) {
    // Centred a quarter of the magnifier's inner picture (108 × 73) up and left of the
    // cursor: round(x - 27) and round(y - 18.25).
    int left = cursor.x() - 27;
    int top = cursor.y() - 18;
    // Any left edge below 1, including a negative one near the screen's edge, is set to 0.
    if (left < 1) left = 0;
    if (top < 1) top = 0;
    // The right and bottom clamps come after the zero clamps, so on a screen narrower or shorter
    // than the source they win and can give a negative corner.
    if (left + kMagnifierSource.width() > screen.width())
        left = screen.width() - kMagnifierSource.width();
    // round(height - 36.5) with ties to even: the even one of height - 37 and height - 36.
    if (top + kMagnifierSource.height() > screen.height())
        top = screen.height() % 2 == 0 ? screen.height() - 36 : screen.height() - 37;
    return {QPoint(left, top), kMagnifierSource};
}

} // namespace ornell::capture
