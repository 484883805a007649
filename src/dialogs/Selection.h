#pragma once

#include "raster/Bitmap32.h"

#include <QPainterPath>

namespace ornell {

// A part of a picture chosen by the user, and what a tool did inside it. The selection keeps
// a clean copy of the picture and a processed copy that a tool changes; its mask tells which
// pixels are inside (blue byte not 0: white inside, opaque black outside). Shown, the
// processed pixels appear inside and the clean ones dimmed outside; committed, only the
// processed pixels inside reach the picture. No widgets: the window that shows it draws the
// outline and passes the pointer on.
class Selection {
public:
    // Both copies start as `picture`; the mask starts empty.
    explicit Selection(const Bitmap32& picture);
    virtual ~Selection() = default;
    Selection(const Selection&) = delete;
    Selection& operator=(const Selection&) = delete;

    const Bitmap32& clean() const { return m_clean; }
    // For a tool to change; show it again with compose().
    Bitmap32& processed() { return m_processed; }
    const Bitmap32& mask() const { return m_mask; }
    bool inside(int x, int y) const { return (m_mask.Pixel(x, y) & 0xFF) != 0; }

    // Whether the mask holds the selection yet (a lasso only once its outline is closed).
    virtual bool hasMask() const { return true; }
    // Where the selection's outline runs, in picture coordinates.
    virtual QPainterPath outline() const = 0;

    // `view` := the processed pixels inside, the clean ones dimmed outside (alpha kept).
    // Nothing happens until the selection has a mask.
    void compose(Bitmap32& view) const;
    // `picture` := the clean copy with the processed pixels inside. Nothing happens until
    // the selection has a mask.
    void commitTo(Bitmap32& picture) const;
    // `picture` := the part of the processed copy inside the selection, cut to cropBox(),
    // transparent outside. Nothing happens when that box is empty.
    void cropTo(Bitmap32& picture) const;

protected:
    // The mask to draw the selection into, and the box a crop keeps.
    Bitmap32& maskToDraw() { return m_mask; }
    virtual Rect cropBox() const = 0;
    // The smallest box holding every inside pixel (empty when there is none).
    Rect insideBounds() const;

private:
    Bitmap32 m_clean;
    Bitmap32 m_processed;
    Bitmap32 m_mask;
};

// The colour channels of a pixel outside a selection: 102 of 255 of the way to black.
Color32 DimmedOutside(Color32 pixel);

} // namespace ornell
