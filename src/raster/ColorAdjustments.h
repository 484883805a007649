#pragma once

#include "raster/Bitmap32.h"
#include "raster/Channels.h"

namespace ornell {

// The per-pixel colour operations of the filter recipes. Each works in place, keeps every
// pixel's alpha and does nothing on an empty bitmap. "clamped" is to 0..255; "div" truncates.

inline constexpr int kModelHSV = 14;
inline constexpr int kModelHSL = 15;

// In the double HSL model (kModelHSL) or HSV model (kModelHSV): H := H + (hue / 100 − 1) / 2
// brought into 0..1, S := S × saturation / 100, L (or V) := L × lightness / 100. So
// (100, 100, 100) changes nothing and hue 120 turns the hue by 36 degrees. Other models leave
// the pixels unchanged.
void AdjustHSLPercent(Bitmap32& bitmap, int model, double lightness, double saturation, double hue);

// In HSV: V := V + ((sin((V − 0.5) π) + 1) / 2 − V) × k / 2, clamped to 0..1, with k = +1 for
// mode 1 (more contrast), −1 for mode 0 (less), 0 for any other mode.
void SCurveContrast(Bitmap32& bitmap, int mode);

// Each channel of red 1, green 2, blue 4 in `channels`: c := (amount × abs(v − 127)) div 255;
// v + c from 128 up, else v − c; clamped. Negative amounts reduce contrast.
void ChannelContrast(Bitmap32& bitmap, ChannelSet channels, int amount);

// Red, green, blue := clamped v + amount.
void BrightnessOffset(Bitmap32& bitmap, int amount);

// Each channel in `channels` := rounded 255 × (v / 255)^g; g above 1 darkens.
void ApplyGamma(Bitmap32& bitmap, float g, ChannelSet channels = kRGBChannels);

// Red = green = blue := (61 R + 174 G + 21 B) >> 8.
void DesaturateFast(Bitmap32& bitmap);

// Each channel := (k × colour channel + (255 − k) × v) div 255, k in 0..255.
void TintToward(Bitmap32& bitmap, Color32 colour, int k);

// As TintToward with k = the pixel's (61 R + 174 G + 21 B) >> 8, or 255 minus that when
// inverted: bright pixels take the colour (dark ones when inverted).
void TintByLuminance(Bitmap32& bitmap, Color32 colour, bool inverted);

// Maps the mean level m of the picture (the mean of its three channel means) to mid-grey:
// gamma := ln(m / 255) / ln(0.5); v := clamped rounded 255 × (v / 255)^(1 / gamma). A
// picture whose mean is 0 or 255 has no such gamma and is left unchanged.
void AutoGamma(Bitmap32& bitmap);

// g := (R + G + B) div 3; blue := g, red := g + 2 × amount, green := g + amount, each clamped.
void OldPhotoTone(Bitmap32& bitmap, int amount);

} // namespace ornell
