#pragma once

#include "raster/Bitmap32.h"

#include <cmath>
#include <cstdlib>

namespace ornell {

// The round, feathered tip shared by the beautify brushes.

// Replaces the alpha of every pixel of `bitmap` by a disc of diameter `size` centred on
// (W / 2, H / 2): 255 inside r − f / 2, 0 from r + f / 2 on (r = size / 2, f = feather), and a
// linear fall across the soft band between. With feather 0 the edge is hard. Colours stay.
void ApplyFeatheredDisc(Bitmap32& bitmap, int size, int feather);

// The tip as the brush preview shows it: size × 2 square, opaque grey 255 − alpha (a black
// centre fading to white).
Bitmap32 BrushPreviewPicture(int size, int feather);

// A stamp of `colour` with the feathered disc in its alpha: 2 × size pixels square.
Bitmap32 MakeStamp(int size, int feather, Color32 colour);

// Where a stamp of `stamp`'s size centred on (x, y) lies: its top-left corner at
// (x − W div 2, y − H div 2).
Rect StampRect(const Bitmap32& stamp, int x, int y);

// The smallest rectangle holding both; an empty one counts as nothing.
Rect Union(const Rect& a, const Rect& b);

// The walk of a brush along the mouse's path: a stamp at the press, then one every `spacing`
// pixels along each straight line between mouse points (Bresenham), so quick drags leave no
// gaps. The distance walked since the last stamp carries over from one line to the next.
class BrushStroke {
public:
    // Where the stroke starts; the caller stamps there.
    void start(int x, int y);
    // The points of the line from the current point to (x, y) that get a stamp, in order;
    // (x, y) becomes the current point. Nothing before start() or after finish().
    template <class Stamp> void moveTo(int x, int y, Stamp&& stamp);
    void finish() { m_drawing = false; }
    bool drawing() const { return m_drawing; }

private:
    static constexpr double kSpacing = 2;

    bool m_drawing = false;
    double m_distance = 0;
    Point m_lastStamp;
    Point m_current;
};

template <class Stamp> void BrushStroke::moveTo(int x1, int y1, Stamp&& stamp) {
    if (!m_drawing) return;
    int x = m_current.x;
    int y = m_current.y;
    const int dx = std::abs(x1 - x);
    const int dy = std::abs(y1 - y);
    const int sx = x1 >= x ? 1 : -1;
    const int sy = y1 >= y ? 1 : -1;
    const bool xMajor = dx >= dy;
    const int major = std::max(dx, dy);
    const int minor = std::min(dx, dy);
    int error = 2 * minor - major;
    for (int i = 0; i <= major; ++i) {
        if (kSpacing <= m_distance) {
            stamp(x, y);
            m_distance = 0;
            m_lastStamp = {x, y};
        }
        if (error < 0) {
            if (xMajor)
                x += sx;
            else
                y += sy;
            error += 2 * minor;
        } else {
            x += sx;
            y += sy;
            error += 2 * minor - 2 * major;
        }
        const double ex = x - m_lastStamp.x;
        const double ey = y - m_lastStamp.y;
        m_distance = std::sqrt(ex * ex + ey * ey);
    }
    m_current = {x1, y1};
}

} // namespace ornell
