#pragma once

#include "raster/Bitmap32.h"
#include "raster/Color32.h"

#include <cstddef>
#include <vector>

namespace ornell {

// The 37 blend modes, numbered in the composite order that the filter recipes use. The apply
// order (used by the apply-image operation and the simple blend) differs only in positions
// 4 to 6: apply 4 is Geometric Mean, 5 Soft Light, 6 Hard Light.
enum class BlendMode {
    Normal,
    Multiply,
    Screen,
    Overlay,
    SoftLight,
    HardLight,
    GeometricMean,
    ColorDodge,
    ColorBurn,
    Darken,
    Lighten,
    Difference,
    Negation,
    Exclusion,
    Hue,
    Saturation,
    Color,
    Luminosity,
    Average,
    InverseColorDodge,
    InverseColorBurn,
    SoftDodge,
    SoftBurn,
    Reflect,
    Glow,
    Freeze,
    Heat,
    Additive,
    Subtractive,
    Interpolation,
    Stamp,
    Xor,
    And,
    Or,
    RedChannel,
    GreenChannel,
    BlueChannel,
};

inline constexpr int kBlendModeCount = 37;

// The mode at a position of the apply order (0..36).
BlendMode BlendModeFromApplyNumber(int applyNumber);

// Opacities are 0..255; a value outside is taken as the nearest end. A mode outside the 37
// blends nothing.

// Composite blend: F is blended onto B in place with opacity 0..255, taking both alphas into
// account. With c = (opacity × F's alpha) div 255 (nothing happens when c is 0) the new
// alpha is Ra = Ba + c − (c × Ba) div 255, and each colour channel becomes
// b − (c × b) div Ra + (c × m) div Ra clamped to 0..255, where m = f − (Ba × (f − T)) div 255
// and T is the mode's result (see BlendFormulas.h). Over a transparent background the
// foreground shows unchanged; over an opaque one the mode result shows.
void CompositeBlend(BlendMode mode, Color32 F, Color32& B, int opacity);

// The composite blend addressed by composite number; −1 (or any number outside 0..36)
// blends nothing.
void CompositeBlendByNumber(int compositeNumber, Color32 F, Color32& B, int opacity);

// The composite blend addressed by the apply order, on a copy of B; an apply number outside
// 0..36 gives B unchanged.
Color32 CompositeBlendReturning(Color32 F, Color32 B, int opacity, int applyNumber);

// The simple blend, ignoring both alphas: X = the mode's result (black for an apply number
// outside 0..36); each colour channel becomes (b × (255 − opacity) + opacity × x) div 255;
// the alpha is B's.
Color32 SimpleBlend(Color32 F, Color32 B, int opacity, int applyNumber);

// A row of `count` pixels of F composite-blended onto the row B at the same positions. F and
// B may be the same memory (a row blended onto itself).
void CompositeBlendRow(BlendMode mode, const Color32* F, Color32* B, int count, int opacity);
// Whole pictures: every pixel of `layer` composite-blended onto the pixel at the same
// position of `picture`. Nothing happens unless the two have the same size.
void BlendBitmap(Bitmap32& picture, const Bitmap32& layer, BlendMode mode, int opacity);
// One colour composite-blended onto every pixel of `picture`.
void BlendColour(Bitmap32& picture, Color32 colour, BlendMode mode, int opacity);

// One colour prepared for composite-blending onto `pixels` pixels in rows: each pixel as by
// CompositeBlend with that colour, mode and opacity. Over many pixels the hue and colour modes
// look their results up in a table made once; otherwise the row kernels run. Row may be
// called from several threads.
class ColourBlend {
public:
    ColourBlend(BlendMode mode, Color32 colour, int opacity, std::size_t pixels);
    void Row(Color32* B, int count) const;

private:
    BlendMode m_mode;
    Color32 m_colour;
    int m_opacity;
    std::vector<Color32> m_results; // by 256 × max + min of the background's channels
};

} // namespace ornell
