/*
 * Turns left-button pointer events on the canvas into selecting, moving, corner dragging and
 * rubber-band marking of the collage's pictures. Press picks a drag mode from what lies under the
 * point, Move acts in that mode, and Release ends it. m_pressPoint, m_lastPoint, m_dragMode and
 * m_dragCorner carry the drag between the three calls, so the calls must come in press, move,
 * release order. Moves and corner drags render at each step, while a band only reports its
 * rectangle until release.
 */
#include "collage/FreeCollage.h"

#include "collage/ShapeGeometry.h"

#include <cmath>

namespace ornell {

PointerFeedback FreeCollage::Press(Point point, bool ctrl) {
    // Both points start equal, so a band begun here has no area until the pointer moves.
    m_pressPoint = m_lastPoint = point;
    m_dragCorner = HandleAt(point);
    if (m_dragCorner >= 0) {
        m_dragMode = DragMode::Corner;
        DragCorner(point);
        return {PointerCursor::SizeAll, std::nullopt};
    }
    SelectAt(point, ctrl);
    // A press that leaves nothing marked, on empty canvas or with Ctrl taking the last picture
    // out, starts a rubber band.
    if (SelectedCount() == 0) {
        m_dragMode = DragMode::RubberBand;
        return {PointerCursor::Arrow, Band()};
    }
    m_dragMode = DragMode::Move;
    return {PointerCursor::SizeAll, std::nullopt};
}

PointerFeedback FreeCollage::Move(Point point) {
    switch (m_dragMode) {
    case DragMode::None:
        return {HoverCursor(point), std::nullopt};
    case DragMode::RubberBand:
        m_lastPoint = point;
        return {PointerCursor::Arrow, Band()};
    case DragMode::Move:
        // Each step moves the marked pictures by the distance since the previous event, not since
        // the press, so the steps add up to the whole drag.
        for (PuzzleImage& image : m_images)
            if (image.Selected()) image.MoveBy(point.x - m_lastPoint.x, point.y - m_lastPoint.y);
        m_lastPoint = point;
        Render();
        break;
    case DragMode::Corner:
        DragCorner(point);
        break;
    }
    return {PointerCursor::SizeAll, std::nullopt};
}

PointerFeedback FreeCollage::Release(Point point) {
    if (m_dragMode == DragMode::RubberBand) {
        m_lastPoint = point;
        // A band without area touches nothing and leaves nothing marked.
        if (const Rect band = Band(); !band.IsEmpty()) MarkTouched(band);
    }
    m_dragMode = DragMode::None;
    m_dragCorner = -1;
    return {PointerCursor::Arrow, std::nullopt};
}

Rect FreeCollage::Band() const {
    // Normalised whatever the drag direction: press (50, 40) and pointer (20, 60) give (20, 40,
    // 50, 60).
    return {std::min(m_pressPoint.x, m_lastPoint.x), std::min(m_pressPoint.y, m_lastPoint.y),
            std::max(m_pressPoint.x, m_lastPoint.x), std::max(m_pressPoint.y, m_lastPoint.y)};
}

int FreeCollage::HandleAt(Point point) const {
    const PuzzleImage* image = SelectedImage();
    if (!image) return -1;
    for (int k = 0; k < 4; ++k) {
        const Point c = image->Corners()[static_cast<std::size_t>(k)];
        const Rect handle{c.x - kHandleSize, c.y - kHandleSize, c.x + kHandleSize,
                          c.y + kHandleSize};
        if (InsideRect(handle, point)) return k;
    }
    return -1;
}

int FreeCollage::ImageAt(Point point) const {
    // Searched from the end, since later pictures are drawn on top.
    for (int i = Count() - 1; i >= 0; --i)
        if (Image(i).HitTest(point)) return i;
    return -1;
}

PointerCursor FreeCollage::HoverCursor(Point point) const {
    if (HandleAt(point) >= 0) return PointerCursor::SizeAll;
    return ImageAt(point) >= 0 ? PointerCursor::Hand : PointerCursor::Arrow;
}

// With Ctrl the picture under the pointer joins or leaves the group; without, a picture
// outside the group becomes the only one, and one inside keeps the group for moving it.
void FreeCollage::SelectAt(Point point, bool ctrl) {
    const int hit = ImageAt(point);
    if (ctrl) {
        if (hit >= 0) {
            PuzzleImage& image = m_images[static_cast<std::size_t>(hit)];
            image.SetSelected(!image.Selected());
        }
    } else if (hit < 0) {
        DeselectAll();
    } else if (!Image(hit).Selected()) {
        DeselectAll();
        m_images[static_cast<std::size_t>(hit)].SetSelected(true);
    }
    SelectSingleMarked();
}

void FreeCollage::MarkTouched(const Rect& band) {
    // Every picture's mark is set anew, so pictures marked before the band and lying outside it
    // lose their mark.
    for (PuzzleImage& image : m_images) image.SetSelected(image.IntersectsRect(band));
    SelectSingleMarked();
}

void FreeCollage::DragCorner(Point point) {
    PuzzleImage* image = Selected();
    if (!image) return;
    const PointF32 centre = image->Center();
    // The radius is the distance from the centre to the pointer, which becomes the corner; when it
    // is too large the corner stays where it was and nothing renders.
    if (!TurnsWithinLimit(std::hypot(point.x - static_cast<double>(centre.x),
                                     point.y - static_cast<double>(centre.y))))
        return;
    image->SetCorner(m_dragCorner, point, false);
    Render();
}

} // namespace ornell
