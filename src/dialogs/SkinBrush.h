#pragma once

#include "dialogs/EffectBrush.h"

namespace ornell {

// The skin brushes blend cumulatively: each stamp moves the pixels under it from what they
// show now toward the effect (the brush) or toward the picture as it was when the brush was
// made (the eraser), by the mask's weight. Painting the same spot again and again converges
// there. The tip is always white; a new mode starts an unpainted mask.
class SkinBrush : public EffectBrush {
public:
    void setMode(BrushMode mode) override;

protected:
    using EffectBrush::EffectBrush;

    Bitmap32 makeStamp() const override;
    // Per channel: (w × P + (255 − w) × picture) div 255, P the effect or the base; the alpha
    // is P's.
    void blend(const Rect& area) override;
};

// Smooths skin by painting a Gaussian blur of the picture into it.
class SkinPolishBrush : public SkinBrush {
public:
    static constexpr int kMinAmount = 1;
    static constexpr int kMaxAmount = 100;

    // `amount` is the blur's radius, limited to kMinAmount..kMaxAmount.
    SkinPolishBrush(Bitmap32& picture, int amount);

    int amount() const { return m_amount; }
    // A new amount blurs the picture as it is now (strokes included) anew and starts an
    // unpainted mask.
    void setAmount(int amount);

private:
    int m_amount;
};

// Brightens or tints skin by painting the picture soft-light blended with a colour.
class SkinWhiteningBrush : public SkinBrush {
public:
    SkinWhiteningBrush(Bitmap32& picture, Color32 colour);

    Color32 colour() const { return m_colour; }
    // A new colour tints the picture as it is now.
    void setColour(Color32 colour);

private:
    Color32 m_colour;
};

// The soft-light blend with `colour` as the blend layer, per colour channel; the pixel keeps
// its alpha. With white it brightens mid-tones and leaves black and white as they are.
Color32 SoftLightTint(Color32 colour, Color32 pixel);
void SoftLightTint(Bitmap32& picture, Color32 colour);

} // namespace ornell
