#pragma once

#include "raster/Bitmap32.h"
#include "raster/Channels.h"

namespace ornell {

// Simple per-pixel adjustments. All keep alpha. Two-bitmap forms do nothing unless source
// and destination have the same size (they may be the same bitmap); channels not selected
// are copied. "clamp" is to 0..255; divisions truncate toward zero.

// Each selected channel: clamp(c + amount).
void AdjustBrightness(const Bitmap32& source, Bitmap32& dest, int amount, ChannelSet channels);
// Each selected channel: d = (abs(127 − c) × amount) / 255; clamp(c + d) above 127, else
// clamp(c − d). Negative amounts pull levels toward the middle and, far enough, past it.
void AdjustContrast(const Bitmap32& source, Bitmap32& dest, int amount, ChannelSet channels);
// AdjustContrast on red, green and blue of one bitmap.
void AdjustContrastInPlace(Bitmap32& bitmap, int amount);
// Red, green, blue: clamp(c + amount × (255 − c) / 255).
void LightenTowardWhite(Bitmap32& bitmap, int amount);
// Each selected channel: 255 − c.
void InvertChannels(Bitmap32& bitmap, ChannelSet channels);
// Grey clamp(round(0.299 red + 0.587 green + 0.114 blue)) in all three channels; fully
// transparent pixels and pixels already grey are left as they are.
void Desaturate(Bitmap32& bitmap);

inline constexpr int kFlipHorizontal = 1; // mirror left to right
inline constexpr int kFlipVertical = 2;   // mirror top to bottom
// Any other mode leaves the bitmap unchanged.
void FlipBitmap(Bitmap32& bitmap, int mode);

// Alpha kept, each colour byte x becomes 255 − x.
constexpr Color32 InvertColor32(Color32 c) {
    return c ^ 0x00FFFFFFu;
}

} // namespace ornell
