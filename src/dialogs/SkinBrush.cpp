/*
 * Builds each skin brush's effect picture once, a blur or a soft-light tint, and blends it, or the
 * base when erasing, into m_target under the mask. A new amount or colour rebuilds the effect from
 * m_target, so the strokes painted so far become part of it.
 */
#include "dialogs/SkinBrush.h"

#include "dialogs/SkinPolishGaussian.h"
#include "raster/BlendFormulas.h"
#include "raster/Parallel.h"

#include <algorithm>

namespace ornell {
namespace {

Bitmap32 Blurred(const Bitmap32& picture, int amount) {
    Bitmap32 blurred;
    // The kernel always has an odd number of weights, so only an empty picture makes the filter
    // fail.
    if (!SkinPolishFilter(picture, blurred, SkinPolishKernel(static_cast<float>(amount))))
        blurred = picture; // an empty picture has nothing to blur
    return blurred;
}

Bitmap32 Tinted(const Bitmap32& picture, Color32 colour) {
    Bitmap32 tinted = picture;
    SoftLightTint(tinted, colour);
    return tinted;
}

} // namespace

void SkinBrush::setMode(BrushMode mode) {
    if (mode == this->mode()) return;
    EffectBrush::setMode(mode);
    // Only a real change of mode clears the mask, so choosing the mode already in use keeps the
    // painted weights.
    clearMask();
}

Bitmap32 SkinBrush::makeStamp() const {
    return MakeStamp(size(), feather(), 0xFFFFFFFF);
}

void SkinBrush::blend(const Rect& area) {
    mix(area, mode() == BrushMode::Eraser ? m_base : m_effect, m_target);
}

SkinPolishBrush::SkinPolishBrush(Bitmap32& picture, int amount)
    : SkinBrush(picture)
    , m_amount(std::clamp(amount, kMinAmount, kMaxAmount)) {
    m_effect = Blurred(m_base, m_amount);
}

void SkinPolishBrush::setAmount(int amount) {
    amount = std::clamp(amount, kMinAmount, kMaxAmount);
    if (amount == m_amount) return;
    m_amount = amount;
    // Blurs m_target, earlier strokes included, rather than m_base. Clamping before the comparison
    // means a value outside the range that clamps to the current amount causes no blur.
    m_effect = Blurred(m_target, m_amount);
    clearMask();
}

SkinWhiteningBrush::SkinWhiteningBrush(Bitmap32& picture, Color32 colour)
    : SkinBrush(picture)
    , m_colour(colour) {
    m_effect = Tinted(m_base, colour);
}

void SkinWhiteningBrush::setColour(Color32 colour) {
    if (colour == m_colour) return;
    m_colour = colour;
    m_effect = Tinted(m_target, colour);
}

Color32 SoftLightTint(Color32 colour, Color32 pixel) {
    using blend::SoftLight;
    return Rgba(SoftLight::Channel(RedComponent(colour), RedComponent(pixel)),
                SoftLight::Channel(GreenComponent(colour), GreenComponent(pixel)),
                SoftLight::Channel(BlueComponent(colour), BlueComponent(pixel)),
                AlphaComponent(pixel));
}

void SoftLightTint(Bitmap32& picture, Color32 colour) {
    // Each worker gets its own range of rows and rewrites only those rows in place.
    ParallelRows(picture.Height(), [&](int first, int last) {
        for (int y = first; y < last; ++y) {
            Color32* row = picture.ScanLine(y);
            for (int x = 0; x < picture.Width(); ++x) row[x] = SoftLightTint(colour, row[x]);
        }
    });
}

} // namespace ornell
