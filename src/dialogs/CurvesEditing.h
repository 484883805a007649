#pragma once

#include "raster/CurvesFile.h"
#include "raster/CurvesTool.h"

#include <cstdint>
#include <span>

namespace ornell {

// The curves of the curves tool as the user edits them, without widgets: which channel is
// shown (0 value, 1 red, 2 green, 3 blue), whether new curves are smooth or drawn freely, the
// histogram scale, and the rules by which the pointer and the keyboard move the points.
// Positions are levels: x is the input level, `level` the output level (255 at the top).
class CurvesEditing {
public:
    static constexpr int kShownChannels = 4;
    // A press within this many levels of a point takes that point.
    static constexpr int kGrabDistance = 8;

    CurvesEditing();

    const CurvesModel& curves() const { return m_tool.Curves(); }
    // The channel shown and edited; each channel keeps its own curve.
    int channel() const { return m_tool.Channel(); }
    const CurveChannel& shownChannel() const { return curves().Channel(channel()); }
    bool shownChannelSmooth() const { return shownChannel().type == kSmoothCurve; }

    // Shows another channel (0..3); it takes the curve type the tool is set to, keeping its
    // curve as it is.
    void setChannel(int channel);
    int curveType() const { return m_tool.CurveType(); }
    // Smooth or free for the shown channel and the channels shown after it. A drawn curve made
    // smooth is replaced by nine points sampled from it every 32 levels (and at 255).
    void setCurveType(int type);
    bool logarithmicHistogram() const { return m_logarithmicHistogram; }
    void setLogarithmicHistogram(bool logarithmic) { m_logarithmicHistogram = logarithmic; }

    void resetChannel();
    void resetAll();

    // The pointer pressed at (x, level). In a smooth channel it takes the nearest point within
    // kGrabDistance levels, or else the slot (x + 8) div 16, replacing what it held, and puts
    // it there; in a free channel it draws the curve at x.
    void press(int x, int level);
    // While pressed: a smooth point follows the pointer between its two neighbours and is
    // removed while the pointer is at or past one of them; a free curve is drawn as straight
    // segments between successive positions, so a fast drag leaves no gaps.
    void drag(int x, int level);
    void release();
    bool dragging() const { return m_dragging; }
    // Whether a press at x would take an existing point of the smooth channel shown.
    bool wouldTakePoint(int x) const;

    // The keyboard's point: a slot of the smooth channel shown, or -1.
    int selectedPoint() const { return m_selected; }
    void clearSelectedPoint() { m_selected = -1; }
    // The next (or previous) point after the selected one, the first (or last) when none is;
    // false, changing nothing, when there is none that way.
    bool selectAdjacentPoint(bool next);
    // Moves the selected point by (dx, dlevel), stopping short of its neighbours and inside
    // the levels; true when it moved.
    bool moveSelectedPoint(int dx, int dlevel);
    // Removes the selected point unless it is the last one; the point after it (or before)
    // becomes selected.
    bool removeSelectedPoint();

    // The curves file of the curves being edited.
    CurvesDocument document() const;
    // Takes the curves of a curves file read exactly as the built-in presets are read, so that
    // a preset shown here gives the result the filters give. A file that is not a curves
    // file, is newer, damaged or cut short changes nothing and gives its status.
    CurvesFileStatus load(std::span<const std::uint8_t> bytes);

private:
    CurveChannel& shown() { return m_tool.Curves().Channel(channel()); }
    // The slot a press at x takes.
    int slotAt(int x) const;
    // The x of the nearest used point before (after) `slot`, or -1 (256) when none is.
    int leftBound(int slot) const;
    int rightBound(int slot) const;
    void grab(int slot);
    void drawFreeSegment(int x, int yFromTop);
    void recalculate();

    CurvesTool m_tool;
    bool m_logarithmicHistogram = false;
    bool m_dragging = false;
    int m_grabbed = -1; // the slot dragged (smooth) or the last x drawn (free)
    int m_lastY = 0;    // the last position drawn (free), counted from the top
    int m_leftBound = -1;
    int m_rightBound = 256;
    int m_selected = -1;
};

} // namespace ornell
