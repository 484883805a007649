#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace ornell {

// The standard deviation of a blur radius r > 0: with r' = |r| + 1, the Gaussian that falls
// to 1/255 at r': sigma = sqrt(-r'^2 / (2 ln(1/255))).
double GaussianSigma(double radius);

// The coefficients of the fourth-order recursive (IIR) Gaussian for one sigma: the causal
// (n_p, d_p) and anti-causal (n_m, d_m) filters and their boundary terms (bd_p, bd_m).
struct RecursiveGaussianConstants {
    double n_p[5], n_m[5], d_p[5], d_m[5], bd_p[5], bd_m[5];
};
RecursiveGaussianConstants MakeRecursiveGaussianConstants(double sigma);

// One line of 8-bit values through the recursive filter: a causal sum p running forwards
// from x[0], an anti-causal sum m running backwards from x[n - 1], the values beyond each
// end taken as the end value; y[i] = clamp(round(p[i] + m[i]), 0, 255). `in` and `out` may be
// the same memory.
void RecursiveGaussianLine(const RecursiveGaussianConstants& c, std::span<const std::uint8_t> in,
                           std::span<std::uint8_t> out);

// The vector instructions the many-line forms below are built for, each giving the same bits.
// They run with the best the processor has unless told otherwise.
enum class VectorInstructions { Plain, Avx2, Avx512 };
// Those this processor has, the plain ones first; the best of them.
std::vector<VectorInstructions> AvailableVectorInstructions();
VectorInstructions BestVectorInstructions();

// The same filter over many lines at once, in "lanes": position i of lane l is
// x[i * stride + l] and its result goes to y[i * stride + l], for l < lanes <= stride; the
// other bytes of y are left alone. Every lane gives exactly what RecursiveGaussianLine gives
// for it; the lanes run side by side in vector registers. `lanes` is one of
// kRecursiveLaneCounts; `p` is scratch of n * lanes.
inline constexpr int kRecursiveLaneCounts[] = {24, 32};
void RecursiveGaussianLanes(const RecursiveGaussianConstants& c, int n, int lanes,
                            std::ptrdiff_t stride, const std::uint8_t* x, double* p,
                            std::uint8_t* y, VectorInstructions set = BestVectorInstructions());

// The filter over the blue, green and red of eight neighbouring opaque pixels, in place:
// position i is the eight pixels from pixels + i * step. Each channel gives exactly what
// RecursiveGaussianLine gives for it, and alpha is left at 255. When one of the pixels is
// not opaque, nothing is written and the answer is false. `p` is scratch of
// n * kOpaquePixelLanes.
inline constexpr int kOpaquePixelLanes = 24;
bool RecursiveGaussianOpaquePixels(const RecursiveGaussianConstants& c, int n,
                                   std::uint32_t* pixels, std::ptrdiff_t step, double* p,
                                   VectorInstructions set = BestVectorInstructions());

// The same lines through RecursiveGaussianLanes with `scratch` grown to fit, or, when they are
// longer than kLongestLaneLine, one by one through RecursiveGaussianLine, since the scratch of
// the lanes grows with the line.
inline constexpr int kLongestLaneLine = 1 << 16;
void RecursiveGaussianLines(const RecursiveGaussianConstants& c, int n, int lanes,
                            std::ptrdiff_t stride, const std::uint8_t* x, std::uint8_t* y,
                            std::vector<double>& scratch);

} // namespace ornell
