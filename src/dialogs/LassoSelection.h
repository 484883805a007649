#pragma once

#include "dialogs/Selection.h"

#include <vector>

namespace ornell {

// One point of a lasso outline, in picture pixels: an anchor (with a handle once the outline
// is closed) or a free-hand point, and whether the free-hand stretches beside an anchor have
// been replaced by straight edges yet.
struct LassoPoint {
    int x = 0;
    int y = 0;
    bool anchor = false;
    bool straightened = false;
    Point point() const { return {x, y}; }
    friend bool operator==(const LassoPoint&, const LassoPoint&) = default;
};

// A free-hand selection. Drawing: each press adds an anchor (a later press goes on with a
// straight edge), a drag adds free-hand points, a new anchor once it is more than 20 pixels
// from the last one; a release within the handle of the first point closes the outline,
// given at least two different neighbouring points. Closed, its anchors can be dragged, a
// free-hand point or an edge grabbed becomes an anchor, and the free-hand stretches beside a
// grabbed anchor become straight edges. Points are in picture pixels; presses outside the
// picture are ignored and drags are held inside it.
class LassoSelection : public Selection {
public:
    explicit LassoSelection(const Bitmap32& picture);

    static constexpr int kHandleRadius = 4;

    // The left button pressed, dragged and released at picture pixel `at`.
    void press(Point at);
    void drag(Point at);
    void release(Point at);

    bool closed() const { return m_closed; }
    const std::vector<LassoPoint>& points() const { return m_points; }
    // Back to an empty, open outline with an empty mask.
    void reset();

    // What lies under the pointer, for its shape: the first point while drawing, a handle, a
    // free-hand point or an edge of the closed outline.
    enum class Under { Nothing, StartPoint, Anchor, FreePoint, Edge };
    Under under(Point at) const;

    bool hasMask() const override { return m_closed; }
    QPainterPath outline() const override;

protected:
    // The inside's bounds when they span at least two columns and two rows.
    Rect cropBox() const override;

private:
    bool near(const LassoPoint& point, Point at) const;
    int anchorAt(Point at) const;
    int pointAt(Point at) const;
    // The insertion index of the first edge near `at`, or −1.
    int edgeAt(Point at) const;
    // Straightens the edges beside `anchor` and returns where it is in the new list.
    int straighten(int anchor);
    void drawMask();
    Point heldInside(Point at) const;

    std::vector<LassoPoint> m_points;
    bool m_closed = false;
    bool m_held = false;
    Point m_lastAnchor{-100, -100};
    int m_grabbed = -1;
};

} // namespace ornell
