#pragma once

#include "dialogs/BrushMask.h"
#include "raster/Bitmap32.h"

namespace ornell {

enum class BrushMode { None, Brush, Eraser };

// The engine of the beautify brushes: a round, feathered brush paints an effect into the
// working picture. It keeps the picture as it was when the brush was made (the base), the
// whole picture with the effect applied (made once, by the kind of brush), and a mask of
// where the user painted, whose red, green and blue bytes weigh the painted side per
// channel. Each stamp first draws the tip onto the mask (white raises the weights, black
// lowers them), then works out the pixels under the tip from the pictures, so a stroke only
// ever touches the pixels under it.
//
// The working picture belongs to the caller and must outlive the brush. Mouse points are in
// picture coordinates; stamps reaching beyond the picture are clipped. Every stroking call
// answers the part of the picture it changed (empty for none).
class EffectBrush {
public:
    static constexpr int kMinSize = 1;
    static constexpr int kMaxSize = 100;
    static constexpr int kMinFeather = 0;
    static constexpr int kMaxFeather = 100;

    virtual ~EffectBrush() = default;
    EffectBrush(const EffectBrush&) = delete;
    EffectBrush& operator=(const EffectBrush&) = delete;

    int size() const { return m_size; }
    int feather() const { return m_feather; }
    BrushMode mode() const { return m_mode; }
    // The brush's diameter in pixels, limited to kMinSize..kMaxSize.
    virtual void setSize(int size);
    // The width of the soft edge, limited to kMinFeather..kMaxFeather.
    void setFeather(int feather);
    virtual void setMode(BrushMode mode);

    Rect press(int x, int y);
    Rect moveTo(int x, int y);
    void release() { m_stroke.finish(); }
    bool drawing() const { return m_stroke.drawing(); }
    // One stamp centred on (x, y).
    Rect paintAt(int x, int y);

    const Bitmap32& base() const { return m_base; }
    const Bitmap32& effect() const { return m_effect; }
    const Bitmap32& mask() const { return m_mask; }
    const Bitmap32& stamp() const { return m_stamp; }

protected:
    // Takes a copy of `picture` as the base, an unpainted mask, the brush mode, size 50 and
    // feather 10. The kind of brush then makes the effect.
    explicit EffectBrush(Bitmap32& picture);

    // The tip for the current settings; by default white for the brush, black for the
    // eraser, none at all in mode None.
    virtual Bitmap32 makeStamp() const;
    // Called after the tip went onto the mask at `stampRect` (not clipped), before the
    // pixels under it are worked out.
    virtual void stamped(const Rect& stampRect);
    // Works out the picture's pixels in `area` (inside the picture) from the mask.
    virtual void blend(const Rect& area) = 0;
    void rebuildStamp() { m_stamp = makeStamp(); }
    // The working picture's pixels in `area` := per colour channel
    // (w × painted + (255 − w) × unpainted) div 255, w the mask's byte, with painted's alpha.
    // `unpainted` may be the working picture itself.
    void mix(const Rect& area, const Bitmap32& painted, const Bitmap32& unpainted);
    void clearMask() { m_mask.Clear(kUnpainted); }

    static constexpr Color32 kUnpainted = 0xFF000000;

    Bitmap32 m_base;
    Bitmap32 m_effect;
    Bitmap32 m_mask;
    Bitmap32& m_target;
    Bitmap32 m_stamp;

private:
    BrushMode m_mode = BrushMode::Brush;
    int m_size = 50;
    int m_feather = 10;
    BrushStroke m_stroke;
};

} // namespace ornell
