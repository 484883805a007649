#pragma once

#include "dialogs/EffectBrush.h"

#include <memory>

namespace ornell {

// The four paint brushes. Each blends two pictures through the mask: A, the painted side,
// weighted by the mask, and B, the unpainted side:
//   soft focus  A = the picture, B = its box blur; the picture starts blurred
//   colour      A = the picture, B = its grey;     the picture starts grey
//   mosaic      A = its mosaic,  B = the picture;  the picture starts as it was
//   scrawl      A = a paint layer the brush colours, B = the picture
enum class PaintKind { SoftFocus, Colour, Mosaic, Scrawl };

// The radius and passes of the soft-focus blur, and the mosaic's cell.
inline constexpr int kSoftFocusRadius = 5;
inline constexpr int kSoftFocusPasses = 3;
inline constexpr int kMosaicCell = 6;

class PaintEffectBrush : public EffectBrush {
public:
    // Makes the effect and sets the working picture as the kind starts.
    PaintEffectBrush(PaintKind kind, Bitmap32& picture);

    PaintKind kind() const { return m_kind; }

protected:
    // Per channel: (w × A + (255 − w) × B) div 255; the alpha is A's.
    void blend(const Rect& area) override;

private:
    PaintKind m_kind;
    bool m_paintedIsBase;
};

// The scrawl brush paints its colour onto the paint layer under the tip before blending;
// the eraser paints the picture back onto the layer.
class ScrawlBrush : public PaintEffectBrush {
public:
    static constexpr Color32 kStartColour = 0xFF000000;

    explicit ScrawlBrush(Bitmap32& picture);

    Color32 colour() const { return m_colour; }
    void setColour(Color32 colour);
    // Also remakes the colour tip at the new size. A new feather alone leaves it as it was.
    void setSize(int size) override;

protected:
    void stamped(const Rect& stampRect) override;

private:
    void rebuildColourStamp();

    Color32 m_colour = kStartColour;
    Bitmap32 m_colourStamp;
};

std::unique_ptr<PaintEffectBrush> MakePaintBrush(PaintKind kind, Bitmap32& picture);

} // namespace ornell
