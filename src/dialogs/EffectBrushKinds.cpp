#include "dialogs/EffectBrushKinds.h"

#include "raster/BoxBlur.h"
#include "raster/Mosaic.h"
#include "raster/PixelOperations.h"

namespace ornell {
namespace {

// The whole picture with the kind's effect.
Bitmap32 MakeEffect(PaintKind kind, const Bitmap32& base) {
    Bitmap32 effect = base;
    switch (kind) {
    case PaintKind::SoftFocus:
        BoxBlur(effect, kSoftFocusRadius, kSoftFocusPasses);
        break;
    case PaintKind::Colour:
        Desaturate(effect);
        break;
    case PaintKind::Mosaic:
        Mosaic(effect, kMosaicCell);
        break;
    case PaintKind::Scrawl:
        break;
    }
    return effect;
}

// Draws `paint` onto the layer with its top-left corner at (left, top), blended by its
// alpha, clipped. Only the colours mix: the layer keeps its own alpha, or the picture would
// turn see-through wherever a soft edge of the pen passed.
void PaintKeepingAlpha(Bitmap32& layer, int left, int top, const Bitmap32& paint) {
    const Rect area =
        Intersect({left, top, left + paint.Width(), top + paint.Height()}, layer.BoundsRect());
    for (int y = area.top; y < area.bottom; ++y) {
        Color32* row = layer.ScanLine(y);
        const Color32* from = paint.ScanLine(y - top);
        for (int x = area.left; x < area.right; ++x)
            row[x] = SetAlpha(BlendOnto(from[x - left], row[x]), AlphaComponent(row[x]));
    }
}

} // namespace

PaintEffectBrush::PaintEffectBrush(PaintKind kind, Bitmap32& picture)
    : EffectBrush(picture)
    , m_kind(kind)
    , m_paintedIsBase(kind == PaintKind::SoftFocus || kind == PaintKind::Colour) {
    m_effect = MakeEffect(kind, m_base);
    m_target = m_paintedIsBase ? m_effect : m_base;
}

void PaintEffectBrush::blend(const Rect& area) {
    if (m_paintedIsBase)
        mix(area, m_base, m_effect);
    else
        mix(area, m_effect, m_base);
}

ScrawlBrush::ScrawlBrush(Bitmap32& picture)
    : PaintEffectBrush(PaintKind::Scrawl, picture) {
    rebuildColourStamp();
}

void ScrawlBrush::setColour(Color32 colour) {
    if (colour == m_colour) return;
    m_colour = colour;
    rebuildColourStamp();
}

void ScrawlBrush::setSize(int size) {
    const int before = this->size();
    PaintEffectBrush::setSize(size);
    if (this->size() != before) rebuildColourStamp();
}

void ScrawlBrush::rebuildColourStamp() {
    m_colourStamp = MakeStamp(size(), feather(), m_colour);
}

void ScrawlBrush::stamped(const Rect& stampRect) {
    if (mode() == BrushMode::Brush) {
        PaintKeepingAlpha(m_effect, stampRect.left, stampRect.top, m_colourStamp);
    } else if (mode() == BrushMode::Eraser) {
        // The picture under the tip, with the tip's soft edge, painted back onto the layer.
        Bitmap32 scratch(stampRect.Width(), stampRect.Height());
        const Rect inside = Intersect(stampRect, m_base.BoundsRect());
        for (int y = inside.top; y < inside.bottom; ++y)
            for (int x = inside.left; x < inside.right; ++x)
                scratch.SetPixel(x - stampRect.left, y - stampRect.top, m_base.Pixel(x, y));
        ApplyFeatheredDisc(scratch, size(), feather());
        PaintKeepingAlpha(m_effect, stampRect.left, stampRect.top, scratch);
    }
}

std::unique_ptr<PaintEffectBrush> MakePaintBrush(PaintKind kind, Bitmap32& picture) {
    if (kind == PaintKind::Scrawl) return std::make_unique<ScrawlBrush>(picture);
    return std::make_unique<PaintEffectBrush>(kind, picture);
}

} // namespace ornell
