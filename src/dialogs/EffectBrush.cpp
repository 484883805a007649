/*
 * Runs the brush's strokes: press and moveTo turn mouse points into stamps. Each stamp is drawn
 * onto the mask, passed to the stamped hook, clipped to the working picture and handed to the
 * subclass's blend, which usually rebuilds those pixels through mix. The setters clamp their value
 * and remake the tip only when it changes.
 */
#include "dialogs/EffectBrush.h"

#include <algorithm>

namespace ornell {
namespace {

// Takes one channel, picked by shift, from painted and unpainted and weighs them by the weight
// byte; w = 128, p = 200, u = 0 gives 25600 div 255 = 100.
constexpr int Weigh(Color32 weights, Color32 painted, Color32 unpainted, int shift) {
    const int w = static_cast<int>((weights >> shift) & 0xFF);
    const int p = static_cast<int>((painted >> shift) & 0xFF);
    const int u = static_cast<int>((unpainted >> shift) & 0xFF);
    return (w * p + (255 - w) * u) / 255;
}

} // namespace

EffectBrush::EffectBrush(Bitmap32& picture)
    : m_base(picture)
    , m_mask(picture.Width(), picture.Height(), kUnpainted)
    , m_target(picture) {
    m_base.drawMode = DrawMode::Opaque;
    // The call is qualified because a virtual call in a constructor cannot reach a subclass, so a
    // kind with its own tip has to remake it itself.
    m_stamp = EffectBrush::makeStamp();
}

void EffectBrush::setSize(int size) {
    size = std::clamp(size, kMinSize, kMaxSize);
    if (size == m_size) return;
    m_size = size;
    rebuildStamp();
}

void EffectBrush::setFeather(int feather) {
    feather = std::clamp(feather, kMinFeather, kMaxFeather);
    if (feather == m_feather) return;
    m_feather = feather;
    rebuildStamp();
}

void EffectBrush::setMode(BrushMode mode) {
    if (mode == m_mode) return;
    m_mode = mode;
    rebuildStamp();
}

Bitmap32 EffectBrush::makeStamp() const {
    switch (m_mode) {
    case BrushMode::Brush:
        return MakeStamp(m_size, m_feather, 0xFFFFFFFF);
    case BrushMode::Eraser:
        return MakeStamp(m_size, m_feather, 0xFF000000);
    case BrushMode::None:
        break;
    }
    return {};
}

void EffectBrush::stamped(const Rect&) {}

void EffectBrush::mix(const Rect& area, const Bitmap32& painted, const Bitmap32& unpainted) {
    for (int y = area.top; y < area.bottom; ++y) {
        const Color32* weights = m_mask.ScanLine(y);
        const Color32* p = painted.ScanLine(y);
        const Color32* u = unpainted.ScanLine(y);
        Color32* out = m_target.ScanLine(y);
        for (int x = area.left; x < area.right; ++x)
            out[x] = Rgba(Weigh(weights[x], p[x], u[x], 16), Weigh(weights[x], p[x], u[x], 8),
                          Weigh(weights[x], p[x], u[x], 0), AlphaComponent(p[x]));
    }
}

Rect EffectBrush::paintAt(int x, int y) {
    // Mode None has no tip, so nothing is painted and the area is empty.
    if (m_stamp.Empty()) return {};
    const Rect stampRect = StampRect(m_stamp, x, y);
    m_mask.Draw(stampRect.left, stampRect.top, m_stamp);
    stamped(stampRect);
    const Rect area = Intersect(stampRect, m_target.BoundsRect());
    if (area.IsEmpty()) return {};
    blend(area);
    return area;
}

Rect EffectBrush::press(int x, int y) {
    // The first stamp goes down at the press point, so a click without moving still paints.
    const Rect changed = paintAt(x, y);
    m_stroke.start(x, y);
    return changed;
}

Rect EffectBrush::moveTo(int x, int y) {
    Rect changed;
    m_stroke.moveTo(x, y, [&](int sx, int sy) { changed = Union(changed, paintAt(sx, sy)); });
    return changed;
}

} // namespace ornell
