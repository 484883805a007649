#pragma once

#include <cstdint>

namespace ornell {

// One pixel: 0xAARRGGBB. In memory (little-endian) the bytes are blue, green, red, alpha,
// which is also the layout of QImage::Format_ARGB32. Alpha 0 is transparent, 255 opaque.
using Color32 = std::uint32_t;

constexpr int AlphaComponent(Color32 c) {
    return static_cast<int>(c >> 24);
}
constexpr int RedComponent(Color32 c) {
    return static_cast<int>((c >> 16) & 0xFF);
}
constexpr int GreenComponent(Color32 c) {
    return static_cast<int>((c >> 8) & 0xFF);
}
constexpr int BlueComponent(Color32 c) {
    return static_cast<int>(c & 0xFF);
}

// Each component is taken modulo 256.
constexpr Color32 Rgba(int r, int g, int b, int a = 255) {
    return (static_cast<Color32>(a & 0xFF) << 24) | (static_cast<Color32>(r & 0xFF) << 16) |
           (static_cast<Color32>(g & 0xFF) << 8) | static_cast<Color32>(b & 0xFF);
}

constexpr Color32 Gray32(int v, int a = 255) {
    return Rgba(v, v, v, a);
}

constexpr Color32 SetAlpha(Color32 c, int a) {
    return (c & 0x00FFFFFFu) | (static_cast<Color32>(a & 0xFF) << 24);
}

// A channel value limited to 0..255.
constexpr int Clamp255(int v) {
    return v < 0 ? 0 : v > 255 ? 255 : v;
}

// Perceived brightness 0..255.
constexpr int Intensity(Color32 c) {
    return (61 * RedComponent(c) + 174 * GreenComponent(c) + 21 * BlueComponent(c)) >> 8;
}

// The colour as a drawing surface stores it: 0x00BBGGRR, red in the low byte.
constexpr std::uint32_t ToDeviceColor(Color32 c) {
    return static_cast<std::uint32_t>(RedComponent(c)) |
           (static_cast<std::uint32_t>(GreenComponent(c)) << 8) |
           (static_cast<std::uint32_t>(BlueComponent(c)) << 16);
}

constexpr Color32 FromDeviceColor(std::uint32_t d) {
    return Rgba(static_cast<int>(d & 0xFF), static_cast<int>((d >> 8) & 0xFF),
                static_cast<int>((d >> 16) & 0xFF));
}

// The blend rule of every blending draw: F over B with weight w (0..255), all four channels
// alike: (256 b + 128 + (f - b) w) div 256. The dividend is never negative.
constexpr Color32 BlendWeighted(Color32 f, Color32 b, int w) {
    Color32 result = 0;
    for (int shift = 0; shift < 32; shift += 8) {
        const int fc = static_cast<int>((f >> shift) & 0xFF);
        const int bc = static_cast<int>((b >> shift) & 0xFF);
        result |= static_cast<Color32>((256 * bc + 128 + (fc - bc) * w) / 256) << shift;
    }
    return result;
}

// F drawn onto B in blend mode with the source's master alpha M: a transparent F leaves B,
// an opaque F replaces it (when M is 255); otherwise the weight is F's alpha, or
// ((M + 1) * alpha) div 256 when M is below 255.
constexpr Color32 BlendOnto(Color32 f, Color32 b, int masterAlpha = 255) {
    const int fa = AlphaComponent(f);
    if (masterAlpha >= 255) {
        if (fa == 0) return b;
        if (fa == 255) return f;
        return BlendWeighted(f, b, fa);
    }
    const int w = ((masterAlpha + 1) * fa) / 256;
    return w == 0 ? b : BlendWeighted(f, b, w);
}

} // namespace ornell
