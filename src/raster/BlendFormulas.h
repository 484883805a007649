#pragma once

// The 37 blend-mode formulas. Each mode gives T, the mode's result for a foreground colour F
// and a background pixel B, before opacity and alpha are applied (see BlendModes.h). f and b
// are one 8-bit channel of F and B; "div" is integer division truncating toward zero.
// Every formula yields 0..255 for 8-bit inputs.

#include "raster/Color32.h"
#include "raster/Rounding.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdlib>

namespace ornell::blend {

// The three colour channels of a mode result.
struct Channels {
    int r, g, b;
};

namespace detail {

// Entry i = min(255, sqrt(i) rounded to nearest). sqrt(i) is never halfway between two whole
// numbers, so it rounds to k exactly when k(k - 1) < i <= k(k + 1).
constexpr std::array<std::uint8_t, 65536> MakeSquareRootTable() {
    std::array<std::uint8_t, 65536> table{};
    int k = 0;
    for (int i = 0; i < 65536; ++i) {
        while (i > k * (k + 1)) ++k;
        table[i] = static_cast<std::uint8_t>(std::min(k, 255));
    }
    return table;
}

// cos(x) by its series, in long double; x is in 0..pi where 40 terms are far more than enough.
constexpr long double SeriesCos(long double x) {
    long double term = 1, sum = 1;
    for (int n = 1; n < 40; ++n) {
        term *= -x * x / ((2 * n - 1) * (2 * n));
        sum += term;
    }
    return sum;
}

// Entry i = 64 - 64 cos(i pi / 255), rounded to nearest.
constexpr std::array<int, 256> MakeCosineTable() {
    constexpr long double pi = 3.141592653589793238462643383279502884L;
    std::array<int, 256> table{};
    for (int i = 0; i < 256; ++i) {
        const long double v = 64 - 64 * SeriesCos(i * pi / 255);
        const long double whole = static_cast<long double>(static_cast<int>(v));
        const long double fraction = v - whole;
        table[i] = static_cast<int>(whole) + (fraction > 0.5L ? 1 : 0);
    }
    return table;
}

} // namespace detail

inline constexpr std::array<std::uint8_t, 65536> kSquareRootTable = detail::MakeSquareRootTable();
inline constexpr std::array<int, 256> kCosineTable = detail::MakeCosineTable();

// --- Channel modes: T per channel --------------------------------------------------------

// x div 255 for 0 <= x <= 65279, which holds every product of two bytes: exact, and written
// in 16-bit steps that do not overflow there, so the vectoriser can use 16-bit lanes.
constexpr std::uint16_t Div255(std::uint16_t x) {
    return static_cast<std::uint16_t>(
        static_cast<std::uint16_t>(x + 1 + static_cast<std::uint16_t>(x >> 8)) >> 8);
}

// n div d for 0 <= n < 2^24 and d >= 1, by a single-precision division truncated: exact,
// because n and d are exact floats, a whole quotient comes out exact, and one that is not
// whole lies at least 1/d below the next whole number, more than half a unit in the last
// place of any quotient below 2^24 / d. Unlike an integer division it vectorises, as long as
// no branch guards it: the compiler may not run a floating-point division speculatively, and
// it turns a comparison that decides the divisor into such a branch. So the modes that divide
// express their special case in arithmetic, through the flags below.
inline int ByteQuotient(int n, int d) {
    return static_cast<int>(static_cast<float>(n) / static_cast<float>(d));
}
// For a channel 0..255, without a comparison: 1 when it is 255 (Is255) or 0 (IsZero), else 0.
inline int Is255(int x) {
    return (x + 1) >> 8;
}
inline int IsZero(int x) {
    return Is255(255 - x);
}

// f
struct Normal {
    static int Channel(int f, int) { return f; }
};
// (f × b) div 255
struct Multiply {
    static int Channel(int f, int b) { return Div255(static_cast<std::uint16_t>(f * b)); }
};
// 255 − ((255 − f) × (255 − b)) div 255
struct Screen {
    static int Channel(int f, int b) {
        return 255 - Div255(static_cast<std::uint16_t>((255 - f) * (255 - b)));
    }
};
// b ≥ 128: 255 − ((255 − b) × (255 − f)) div 128; else (f × b) >> 7
struct Overlay {
    static int Channel(int f, int b) {
        return b >= 128 ? 255 - (255 - b) * (255 - f) / 128 : (f * b) >> 7;
    }
};
// P + (b × (S − P)) div 255, with P = (f × b) div 255 and S the Screen value
struct SoftLight {
    static int Channel(int f, int b) {
        const int p = Multiply::Channel(f, b);
        const int s = Screen::Channel(f, b);
        return p + Div255(static_cast<std::uint16_t>(b * (s - p))); // S ≥ P
    }
};
// f ≥ 128: 255 − ((255 − b) × (255 − f)) div 128; else (f × b) >> 7
struct HardLight {
    static int Channel(int f, int b) {
        return f >= 128 ? 255 - (255 - b) * (255 - f) / 128 : (f * b) >> 7;
    }
};
// square-root table [f × b]
struct GeometricMean {
    static int Channel(int f, int b) { return kSquareRootTable[f * b]; }
};
// f = 255: 255; else min(255, (b × 255) div (255 − f))
struct ColorDodge {
    static int Channel(int f, int b) {
        // f = 255 divides (b + 1) × 255 by 1 instead, which reaches 255 for every b.
        const int top = Is255(f);
        return std::min(255, ByteQuotient((b + top) * 255, (255 - f) | top));
    }
};
// f = 0: 0; else max(0, 255 − ((255 − b) × 255) div f)
struct ColorBurn {
    static int Channel(int f, int b) {
        // f = 0 divides (256 − b) × 255 by 1 instead, which reaches 255 for every b.
        const int zero = IsZero(f);
        return std::max(0, 255 - ByteQuotient((255 - b + zero) * 255, f | zero));
    }
};
// min(f, b)
struct Darken {
    static int Channel(int f, int b) { return std::min(f, b); }
};
// max(f, b)
struct Lighten {
    static int Channel(int f, int b) { return std::max(f, b); }
};
// abs(b − f)
struct Difference {
    static int Channel(int f, int b) { return std::abs(b - f); }
};
// 255 − abs(255 − f − b)
struct Negation {
    static int Channel(int f, int b) { return 255 - std::abs(255 - f - b); }
};
// f + b − (f × b) div 128
struct Exclusion {
    static int Channel(int f, int b) { return f + b - f * b / 128; }
};
// (f + b) >> 1
struct Average {
    static int Channel(int f, int b) { return (f + b) >> 1; }
};
// b = 255: 255; else min(255, (f × 255) div (255 − b))
struct InverseColorDodge {
    static int Channel(int f, int b) { return ColorDodge::Channel(b, f); }
};
// b = 0: 0; else max(0, 255 − ((255 − f) × 255) div b)
struct InverseColorBurn {
    static int Channel(int f, int b) { return ColorBurn::Channel(b, f); }
};
// f + b < 256: (f = 255: 255; else min(255, (b × 128) div (255 − f)));
// else max(0, 255 − ((255 − f) × 128) div b)
struct SoftDodge {
    static int Channel(int f, int b) {
        if (f + b < 256) return f == 255 ? 255 : std::min(255, b * 128 / (255 - f));
        return std::max(0, 255 - (255 - f) * 128 / b);
    }
};
// f + b > 255: max(0, 255 − ((255 − b) × 128) div f);
// else (b = 255: 255; else min(255, (f × 128) div (255 − b)))
struct SoftBurn {
    static int Channel(int f, int b) {
        if (f + b > 255) return std::max(0, 255 - (255 - b) * 128 / f);
        return b == 255 ? 255 : std::min(255, f * 128 / (255 - b));
    }
};
// f = 255: 255; else min(255, (b × b) div (255 − f))
struct Reflect {
    static int Channel(int f, int b) {
        // f = 255 divides b² + 255 by 1 instead.
        const int top = Is255(f);
        return std::min(255, ByteQuotient(b * b + top * 255, (255 - f) | top));
    }
};
// b = 255: 255; else min(255, (f × f) div (255 − b))
struct Glow {
    static int Channel(int f, int b) { return Reflect::Channel(b, f); }
};
// f = 0: 0; else max(0, 255 − ((255 − b) × (255 − b)) div f)
struct Freeze {
    static int Channel(int f, int b) {
        // f = 0 divides (255 − b)² + 255 by 1 instead.
        const int zero = IsZero(f);
        return std::max(0, 255 - ByteQuotient((255 - b) * (255 - b) + zero * 255, f | zero));
    }
};
// b = 0: 0; else max(0, 255 − ((255 − f) × (255 − f)) div b)
struct Heat {
    static int Channel(int f, int b) { return Freeze::Channel(b, f); }
};
// min(255, f + b)
struct Additive {
    static int Channel(int f, int b) { return std::min(255, f + b); }
};
// f + b > 255: f + b − 256; else 0
struct Subtractive {
    static int Channel(int f, int b) { return f + b > 255 ? f + b - 256 : 0; }
};
// min(255, cosine table [f] + cosine table [b])
struct Interpolation {
    static int Channel(int f, int b) { return std::min(255, kCosineTable[f] + kCosineTable[b]); }
};
// v = b + 2 × f; v ≤ 254: 0; v < 511: v − 255; else 255
struct Stamp {
    static int Channel(int f, int b) {
        const int v = b + 2 * f;
        return v <= 254 ? 0 : v < 511 ? v - 255 : 255;
    }
};
// f xor b
struct Xor {
    static int Channel(int f, int b) { return f ^ b; }
};
// f and b
struct And {
    static int Channel(int f, int b) { return f & b; }
};
// f or b
struct Or {
    static int Channel(int f, int b) { return f | b; }
};

// --- Whole-colour modes: T for all three channels at once ---------------------------------

// A colour in hue, saturation, lightness, each 0..1, in single precision.
struct HSLFloat {
    float h, s, l;
};

// The conversions below are written without branches: every candidate value is computed the
// same way the branch would compute it, then one is chosen. That leaves each result as it
// was and lets the blend rows run them on several pixels at once (BlendModes.cpp is compiled
// without floating-point traps, so that a division whose result is not chosen may run).

// Channels scaled by 1/255; max and min; L = (max + min) × 0.5; S and H by the usual rules,
// ties of the maximum going to red, then green.
[[gnu::always_inline]] inline HSLFloat RGBToHSLFloat(Color32 c) {
    constexpr float scale = 1.0f / 255.0f;
    const float r = static_cast<float>(RedComponent(c)) * scale;
    const float g = static_cast<float>(GreenComponent(c)) * scale;
    const float b = static_cast<float>(BlueComponent(c)) * scale;
    const float mx = std::max(r, std::max(g, b));
    const float mn = std::min(r, std::min(g, b));
    const float l = (mx + mn) * 0.5f;
    const float d = mx - mn;
    const float s = l < 0.5f ? d / (mx + mn) : d / (2.0f - mx - mn);
    const float fromRed = (g - b) / d, fromGreen = (b - r) / d + 2.0f;
    const float fromBlue = (r - g) / d + 4.0f;
    const float sixths = r == mx ? fromRed : g == mx ? fromGreen : fromBlue;
    const float h = sixths / 6.0f;
    const float hue = h < 0.0f ? h + 1.0f : h;
    const bool grey = mx == mn;
    return {grey ? 0.0f : hue, grey ? 0.0f : s, l};
}

// The largest whole number not above x, for |x| < 2^31: the truncation, one less for a
// negative fraction.
inline float FloorFloat(float x) {
    const float whole = static_cast<float>(static_cast<int>(x));
    return whole > x ? whole - 1.0f : whole;
}

[[gnu::always_inline]] inline int HSLFloatChannel(float m1, float m2, float h) {
    h = h - FloorFloat(h);
    const float rising = m1 + (m2 - m1) * h * 6.0f;
    const float falling = m1 + (m2 - m1) * (2.0f / 3.0f - h) * 6.0f;
    const float v = 6.0f * h < 1.0f   ? rising
                    : 2.0f * h < 1.0f ? m2
                    : 3.0f * h < 2.0f ? falling
                                      : m1;
    return static_cast<int>(RoundEven(v * 255.0f));
}

// For hues within ±2^31 (the conversion above gives 0..1).
[[gnu::always_inline]] inline Channels HSLFloatToRGB(HSLFloat c) {
    const float m2 = c.l <= 0.5f ? c.l * (1.0f + c.s) : c.l + c.s - c.l * c.s;
    const float m1 = 2.0f * c.l - m2;
    const int r = HSLFloatChannel(m1, m2, c.h + 1.0f / 3.0f);
    const int g = HSLFloatChannel(m1, m2, c.h);
    const int b = HSLFloatChannel(m1, m2, c.h - 1.0f / 3.0f);
    const int grey = static_cast<int>(RoundEven(c.l * 255.0f));
    const bool unsaturated = c.s == 0.0f;
    return {unsaturated ? grey : r, unsaturated ? grey : g, unsaturated ? grey : b};
}

// Which colour a whole-colour mode takes a component from.
enum class From { F, B };

template <From HueFrom, From SaturationFrom, From LightnessFrom> struct HSLMix {
    [[gnu::always_inline]] static Channels Colour(Color32 f, Color32 b) {
        const HSLFloat fc = RGBToHSLFloat(f), bc = RGBToHSLFloat(b);
        auto from = [&](From which) { return which == From::F ? fc : bc; };
        return HSLFloatToRGB({from(HueFrom).h, from(SaturationFrom).s, from(LightnessFrom).l});
    }
};

// HSL→RGB(hue of F, saturation of B, lightness of B)
using Hue = HSLMix<From::F, From::B, From::B>;
// HSL→RGB(hue of B, saturation of F, lightness of B)
using Saturation = HSLMix<From::B, From::F, From::B>;
// HSL→RGB(hue of F, saturation of F, lightness of B)
using Color = HSLMix<From::F, From::F, From::B>;
// HSL→RGB(hue of B, saturation of B, lightness of F)
using Luminosity = HSLMix<From::B, From::B, From::F>;
// red: f; green and blue: b
struct RedChannel {
    static Channels Colour(Color32 f, Color32 b) {
        return {RedComponent(f), GreenComponent(b), BlueComponent(b)};
    }
};
// green: f; red and blue: b
struct GreenChannel {
    static Channels Colour(Color32 f, Color32 b) {
        return {RedComponent(b), GreenComponent(f), BlueComponent(b)};
    }
};
// blue: f; red and green: b
struct BlueChannel {
    static Channels Colour(Color32 f, Color32 b) {
        return {RedComponent(b), GreenComponent(b), BlueComponent(f)};
    }
};

// T of any mode for the whole colour.
template <class Mode> [[gnu::always_inline]] inline Channels Result(Color32 f, Color32 b) {
    if constexpr (requires { Mode::Colour(f, b); })
        return Mode::Colour(f, b);
    else
        return {Mode::Channel(RedComponent(f), RedComponent(b)),
                Mode::Channel(GreenComponent(f), GreenComponent(b)),
                Mode::Channel(BlueComponent(f), BlueComponent(b))};
}

} // namespace ornell::blend
