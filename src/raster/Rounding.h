#pragma once

#include <algorithm>
#include <climits>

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

// Round to nearest, halves to even, held inside the range of int. Values beyond 2^51 are far
// outside that range, so RoundEven's limit does not show.
inline int RoundToInt(double x) {
    return static_cast<int>(
        std::clamp(RoundEven(x), static_cast<double>(INT_MIN), static_cast<double>(INT_MAX)));
}

} // namespace ornell
