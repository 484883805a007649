/*
 * Applies the pointer and keyboard rules of curve editing to a CurvesTool that holds every
 * channel's curve. Press, drag and release move the points of a smooth channel or draw a free
 * curve, and the selection calls walk and move points slot by slot. A drag empties its slot and
 * refills it only while the pointer stays strictly between the neighbours found at the press.
 * After that it recalculates the channel's curve. The pointer and keyboard paths share m_grabbed,
 * m_dragging and m_selected: moveSelectedPoint reuses drag, and resets and loads clear all three
 * because the slots they name no longer hold the same points.
 */
#include "dialogs/CurvesEditing.h"

#include "raster/Rounding.h"
#include "raster/ToneTable.h"

#include <algorithm>
#include <cstdlib>

namespace ornell {
namespace {

// Widget positions can fall outside 0..255, so every entry point clamps them here first.
int toLevel(int v) {
    return std::clamp(v, 0, 255);
}

// The slot a point at x belongs in when nothing else decides it.
int naturalSlot(int x) {
    // Rounds to the nearest multiple of 16: x=0 gives 0, x=100 gives 108/16 = 6, x=255 gives
    // 263/16 = 16.
    return (x + 8) / 16;
}

} // namespace

CurvesEditing::CurvesEditing()
    : m_tool(Bitmap32()) {}

void CurvesEditing::setChannel(int channel) {
    // A repeated choice of the same channel returns early, so the selection survives it.
    if (channel < 0 || channel >= kShownChannels || channel == this->channel()) return;
    m_tool.SetChannel(channel);
    m_tool.Curves().SetCurveType(channel, m_tool.CurveType());
    // A slot of the previous channel means nothing in this one.
    m_selected = -1;
}

void CurvesEditing::setCurveType(int type) {
    // The points a drawn curve kept from before it was drawn are not what the user sees:
    // making it smooth keeps only the samples of the drawing.
    if (type != curveType() && type == kSmoothCurve && !shownChannelSmooth())
        shown().points.fill({-1, -1});
    m_tool.SetCurveType(type);
    m_selected = -1;
}

void CurvesEditing::resetChannel() {
    // A reset during a drag must not leave a slot grabbed whose point is gone.
    m_grabbed = -1;
    m_selected = -1;
    m_tool.Curves().ResetChannel(channel());
}

void CurvesEditing::resetAll() {
    m_grabbed = -1;
    m_selected = -1;
    m_tool.Reset();
    // Every channel is smooth again, and so is the tool, so that the curve type shown and the
    // way the pointer edits agree.
    m_tool.SetCurveType(kSmoothCurve);
}

int CurvesEditing::slotAt(int x) const {
    const auto& points = shownChannel().points;
    // Ties keep the lower slot because the comparison is strict.
    int nearest = -1;
    for (int slot = 0; slot < kCurvePoints; ++slot)
        if (points[slot].x != -1 &&
            (nearest == -1 || std::abs(points[slot].x - x) < std::abs(points[nearest].x - x)))
            nearest = slot;
    // With points at x=0 (slot 0) and x=255 (slot 16), a press at 5 is within 8 levels and takes
    // slot 0. A press at 100 is too far from both and goes to the natural slot 6.
    if (nearest == -1 || std::abs(points[nearest].x - x) > kGrabDistance) return naturalSlot(x);
    return nearest;
}

bool CurvesEditing::wouldTakePoint(int x) const {
    // This is also true when the natural slot holds a point more than 8 levels away, since the
    // press replaces that point.
    return shownChannelSmooth() && shownChannel().points[slotAt(toLevel(x))].x != -1;
}

int CurvesEditing::leftBound(int slot) const {
    for (int s = slot - 1; s >= 0; --s)
        if (shownChannel().points[s].x != -1) return shownChannel().points[s].x;
    // The sentinels -1 and 256 let the open-interval test in drag accept levels 0 and 255 when no
    // neighbour exists on that side.
    return -1;
}

int CurvesEditing::rightBound(int slot) const {
    for (int s = slot + 1; s < kCurvePoints; ++s)
        if (shownChannel().points[s].x != -1) return shownChannel().points[s].x;
    return 256;
}

void CurvesEditing::grab(int slot) {
    m_grabbed = slot;
    // The bounds are fixed at the grab, so the neighbours stay the limits for the whole drag even
    // when the point changes slot.
    m_leftBound = leftBound(slot);
    m_rightBound = rightBound(slot);
}

void CurvesEditing::recalculate() {
    m_tool.Curves().CalculateCurve(channel());
}

void CurvesEditing::press(int x, int level) {
    x = toLevel(x);
    level = toLevel(level);
    if (shownChannelSmooth()) {
        const int slot = slotAt(x);
        grab(slot);
        shown().points[slot] = {x, level};
        recalculate();
    } else {
        shown().curve[x] = static_cast<std::uint8_t>(level);
        m_grabbed = x;
        // The height is stored counted from the top because drawFreeSegment interpolates in that
        // form.
        m_lastY = 255 - level;
    }
    m_dragging = true;
}

void CurvesEditing::drag(int x, int level) {
    if (!m_dragging || m_grabbed == -1) return;
    x = toLevel(x);
    level = toLevel(level);
    if (!shownChannelSmooth()) {
        drawFreeSegment(x, 255 - level);
        return;
    }
    auto& points = shown().points;
    // Clearing first means a pointer at or past a neighbour leaves the point removed. Coming back
    // inside the bounds restores it, because m_grabbed still names a slot.
    points[m_grabbed].x = -1;
    if (m_leftBound < x && x < m_rightBound) {
        // The point moves to its natural slot only when that slot is empty. For example, with
        // neighbours at 0 and 255, slot 6 dragged to x=140 becomes slot 9.
        if (points[naturalSlot(x)].x == -1) m_grabbed = naturalSlot(x);
        points[m_grabbed] = {x, level};
    }
    recalculate();
}

void CurvesEditing::drawFreeSegment(int x, int yFromTop) {
    LevelTable& curve = shown().curve;
    // An unchanged x draws no segment, which also avoids dividing by l - m = 0.
    if (x == m_grabbed) {
        curve[x] = static_cast<std::uint8_t>(255 - yFromTop);
    } else {
        const bool rightwards = m_grabbed < x;
        const int m = rightwards ? m_grabbed : x, o = rightwards ? m_lastY : yFromTop;
        const int l = rightwards ? x : m_grabbed, r = rightwards ? yFromTop : m_lastY;
        // The segment runs from the left end (m, o) to the right end (l, r), both included. With
        // the last point at x=10, height 55 and the new one at x=14, height 75, i=12 gives 2*20/4
        // + 55 = 65, so the output level is 190.
        for (int i = m; i <= l; ++i)
            curve[i] = static_cast<std::uint8_t>(
                RoundToInt(255 - (static_cast<double>((i - m) * (r - o)) / (l - m) + o)));
    }
    m_grabbed = x;
    m_lastY = yFromTop;
}

void CurvesEditing::release() {
    if (m_dragging && shownChannelSmooth() && m_grabbed != -1)
        m_selected = shownChannel().points[m_grabbed].x != -1 ? m_grabbed : -1;
    m_dragging = false;
    m_grabbed = -1;
}

bool CurvesEditing::selectAdjacentPoint(bool next) {
    if (!shownChannelSmooth()) return false;
    const auto& points = shownChannel().points;
    const int step = next ? 1 : -1;
    // With no selection the walk starts at the first or last slot; otherwise it starts one slot
    // past the selection.
    int slot = m_selected == -1 ? (next ? 0 : kCurvePoints - 1) : m_selected + step;
    for (; slot >= 0 && slot < kCurvePoints; slot += step)
        if (points[slot].x != -1) {
            m_selected = slot;
            return true;
        }
    return false;
}

bool CurvesEditing::moveSelectedPoint(int dx, int dlevel) {
    if (!shownChannelSmooth() || m_selected == -1) return false;
    const CurvePoint point = shownChannel().points[m_selected];
    if (point.x == -1) return false;
    // Neighbours at 96 and 128 allow x from 97 to 127. With no neighbours, x may range over
    // 0..255.
    const int left = leftBound(m_selected) + 1, right = rightBound(m_selected) - 1;
    // Neighbours on adjacent levels, such as 96 and 97, leave no room to move.
    if (left > right) return false;
    const int x = std::clamp(point.x + dx, left, right), level = toLevel(point.y + dlevel);
    if (x == point.x && level == point.y) return false;
    // The same step as a drag that stays between the neighbours.
    grab(m_selected);
    // drag does nothing unless m_dragging is set. Because x lies strictly inside the bounds, the
    // point is always put back, possibly in its natural slot, and the selection follows it.
    m_dragging = true;
    drag(x, level);
    m_selected = m_grabbed;
    m_dragging = false;
    m_grabbed = -1;
    return true;
}

bool CurvesEditing::removeSelectedPoint() {
    if (!shownChannelSmooth() || m_selected == -1) return false;
    auto& points = shown().points;
    const auto used =
        std::count_if(points.begin(), points.end(), [](const CurvePoint& p) { return p.x != -1; });
    // The last remaining point cannot be removed.
    if (points[m_selected].x == -1 || used < 2) return false;
    points[m_selected] = {-1, -1};
    recalculate();
    // m_selected still names the emptied slot, so the search starts right beside it. Because at
    // least one point remains, one of the two directions finds it.
    if (!selectAdjacentPoint(true)) selectAdjacentPoint(false);
    return true;
}

CurvesDocument CurvesEditing::document() const {
    // The table is the same three-channel tone table that CurvesSettings::apply builds.
    return {BuildToneTable(curves(), 3), curves(), channel(), m_logarithmicHistogram ? 1u : 0u,
            curveType()};
}

CurvesFileStatus CurvesEditing::load(std::span<const std::uint8_t> bytes) {
    CurvesDocument probe;
    // Reading into a scratch document first means a failed read returns before m_tool is touched.
    probe.table.resize(3);
    if (const CurvesFileStatus status = ReadCurvesFile(bytes, probe);
        status != CurvesFileStatus::Loaded)
        return status;
    CurvesTool tool{Bitmap32()};
    tool.LoadFromStream(bytes);
    m_tool = std::move(tool);
    // A file can name a channel beyond the four that are shown.
    if (channel() >= kShownChannels) m_tool.SetChannel(0);
    // Only the low byte tells the scale.
    m_logarithmicHistogram = (m_tool.HistogramScale() & 0xFF) == 1;
    // The old drag and selected slots have no meaning in the loaded curves.
    m_dragging = false;
    m_grabbed = -1;
    m_selected = -1;
    return CurvesFileStatus::Loaded;
}

} // namespace ornell
