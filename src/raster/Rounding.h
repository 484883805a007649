#pragma once

namespace ornell {

// Round to nearest with ties to even, as std::nearbyint does in the default rounding mode, but
// without its library call (it sits in the innermost loops of the colour conversions).
// Adding 1.5 × 2^23 (2^52 for doubles) leaves no fraction bits, so the addition itself rounds;
// subtracting it again is exact. Exact for |x| < 2^22 (2^51); larger values come back
// unrounded but still beyond every clamp they meet, and NaN stays NaN.
inline float RoundEven(float x) {
    constexpr float shift = 12582912.0f;
    return (x + shift) - shift;
}

inline double RoundEven(double x) {
    constexpr double shift = 6755399441055744.0;
    return (x + shift) - shift;
}

} // namespace ornell
