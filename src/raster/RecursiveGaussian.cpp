#include "raster/RecursiveGaussian.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <iterator>
#include <numbers>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace ornell {

namespace {

std::uint8_t ClampRound(double v) {
    return static_cast<std::uint8_t>(std::clamp(std::nearbyint(v), 0.0, 255.0));
}

} // namespace

double GaussianSigma(double radius) {
    const double r = std::abs(radius) + 1;
    return std::sqrt(-(r * r) / (2 * std::log(1.0 / 255)));
}

RecursiveGaussianConstants MakeRecursiveGaussianConstants(double sigma) {
    using std::cos, std::exp, std::sin;
    const double div = std::sqrt(2 * std::numbers::pi) * sigma;
    const double x0 = -1.783 / sigma, x1 = -1.723 / sigma, x2 = 0.6318 / sigma, x3 = 1.997 / sigma;
    const double x4 = 1.6803 / div, x5 = 3.735 / div, x6 = -0.6803 / div, x7 = -0.2598 / div;

    RecursiveGaussianConstants c{};
    c.n_p[0] = x4 + x6;
    c.n_p[1] = exp(x1) * (x7 * sin(x3) - (x6 + 2 * x4) * cos(x3)) +
               exp(x0) * (x5 * sin(x2) - (2 * x6 + x4) * cos(x2));
    c.n_p[2] =
        2 * exp(x0 + x1) *
            ((x4 + x6) * cos(x3) * cos(x2) - x5 * cos(x3) * sin(x2) - x7 * cos(x2) * sin(x3)) +
        x6 * exp(2 * x0) + x4 * exp(2 * x1);
    c.n_p[3] = exp(x1 + 2 * x0) * (x7 * sin(x3) - x6 * cos(x3)) +
               exp(x0 + 2 * x1) * (x5 * sin(x2) - x4 * cos(x2));
    c.n_p[4] = 0;

    c.d_p[0] = 0;
    c.d_p[1] = -2 * exp(x1) * cos(x3) - 2 * exp(x0) * cos(x2);
    c.d_p[2] = 4 * cos(x3) * cos(x2) * exp(x0 + x1) + exp(2 * x1) + exp(2 * x0);
    c.d_p[3] = -2 * cos(x2) * exp(x0 + 2 * x1) - 2 * cos(x3) * exp(x1 + 2 * x0);
    c.d_p[4] = exp(2 * x0 + 2 * x1);

    c.n_m[0] = 0;
    for (int i = 0; i < 5; ++i) c.d_m[i] = c.d_p[i];
    for (int i = 1; i < 5; ++i) c.n_m[i] = c.n_p[i] - c.d_p[i] * c.n_p[0];

    double sumNp = 0, sumNm = 0, sumD = 0;
    for (int i = 0; i < 5; ++i) {
        sumNp += c.n_p[i];
        sumNm += c.n_m[i];
        sumD += c.d_p[i];
    }
    const double a = sumNp / (1 + sumD), b = sumNm / (1 + sumD);
    for (int i = 0; i < 5; ++i) {
        c.bd_p[i] = c.d_p[i] * a;
        c.bd_m[i] = c.d_m[i] * b;
    }
    return c;
}

void RecursiveGaussianLine(const RecursiveGaussianConstants& c, std::span<const std::uint8_t> in,
                           std::span<std::uint8_t> out) {
    const int n = static_cast<int>(in.size());
    if (n == 0) return;
    const std::vector<double> x(in.begin(), in.end());
    std::vector<double> p(x.size(), 0.0), m(x.size(), 0.0);
    const int last = n - 1;
    for (int i = 0; i <= last; ++i) {
        const int t = std::min(i, 4);
        for (int k = 0; k <= t; ++k) {
            p[i] += c.n_p[k] * x[i - k] - c.d_p[k] * p[i - k];
            m[last - i] += c.n_m[k] * x[last - i + k] - c.d_m[k] * m[last - i + k];
        }
        for (int k = t + 1; k <= 4; ++k) {
            p[i] += (c.n_p[k] - c.bd_p[k]) * x[0];
            m[last - i] += (c.n_m[k] - c.bd_m[k]) * x[last];
        }
    }
    for (int i = 0; i < n; ++i) out[i] = ClampRound(p[i] + m[i]);
}

namespace {

// Eight lanes as one value, which the compiler maps onto the vector registers of the target.
// Bytes are widened and narrowed eight lanes at a time, so that the loops over the lanes hold
// only doubles and vectorise for any lane count that is a multiple of eight.
using Bytes8 = std::uint8_t __attribute__((vector_size(8)));
using Words2 = std::uint64_t __attribute__((vector_size(16)));
using Bytes16 = std::uint8_t __attribute__((vector_size(16)));
using Bytes32 = std::uint8_t __attribute__((vector_size(32)));
using Ints8 = std::int32_t __attribute__((vector_size(32)));
using Doubles8 = double __attribute__((vector_size(64)));

template <int L>
[[gnu::always_inline]] inline void Widen(const std::uint8_t* __restrict x,
                                         double* __restrict wide) {
    for (int l = 0; l < L; l += 8) {
        std::uint64_t eight;
        std::memcpy(&eight, x + l, sizeof eight);
        const Bytes16 b = __builtin_bit_cast(Bytes16, Words2{eight, 0});
        // Each byte followed by three zero bytes: the lanes as 32-bit integers.
        const Bytes32 spread = __builtin_shufflevector(b, Bytes16{}, 0, 16, 16, 16, 1, 16, 16, 16,
                                                       2, 16, 16, 16, 3, 16, 16, 16, 4, 16, 16, 16,
                                                       5, 16, 16, 16, 6, 16, 16, 16, 7, 16, 16, 16);
        const Doubles8 d = __builtin_convertvector(__builtin_bit_cast(Ints8, spread), Doubles8);
        std::memcpy(wide + l, &d, sizeof d);
    }
}

// Values already rounded and limited to 0 .. 255, as bytes.
template <int L>
[[gnu::always_inline]] inline void Narrow(const double* __restrict v, std::uint8_t* __restrict y) {
    for (int l = 0; l < L; l += 8) {
        Doubles8 d;
        std::memcpy(&d, v + l, sizeof d);
        const Bytes8 b = __builtin_convertvector(__builtin_convertvector(d, Ints8), Bytes8);
        std::memcpy(y + l, &b, sizeof b);
    }
}

// clamp(round(p + m), 0, 255) of every lane.
template <int L>
[[gnu::always_inline]] inline void Combine(const double* __restrict p, const double* __restrict m,
                                           std::uint8_t* __restrict y) {
    alignas(64) double v[L];
    for (int l = 0; l < L; ++l) {
        const double r = std::nearbyint(p[l] + m[l]);
        // Written so that they map onto the processor's maximum and minimum: r is never NaN.
        const double atLeast0 = r > 0.0 ? r : 0.0;
        v[l] = atLeast0 < 255.0 ? atLeast0 : 255.0;
    }
    Narrow<L>(v, y);
}

// One group of eight lanes from bytes.
[[gnu::always_inline]] inline void Widen8(const std::uint8_t* x, Doubles8& wide) {
    Widen<8>(x, reinterpret_cast<double*>(&wide));
}

// The steady part of the causal pass, positions `from` (at least 4) to n - 1, over G groups
// of eight lanes at lane offset 8 * first of L: the line's values and the sums of the last
// four positions stay in registers, so each step reads one row of bytes and writes one row
// of sums. The sums are those of RecursiveGaussianLine, in its order: n0 x, then + (n_k x_k -
// d_k s_k) for k = 1 .. 4.
template <int L, int G>
[[gnu::always_inline]] inline void CausalRun(const RecursiveGaussianConstants& c, int from, int n,
                                             std::ptrdiff_t stride, int first,
                                             const std::uint8_t* x, double* p) {
    Doubles8 x1[G], x2[G], x3[G], x4[G], s1[G], s2[G], s3[G], s4[G];
    auto sums = [&](int i, int g) {
        return p + static_cast<std::ptrdiff_t>(i) * L + 8 * (first + g);
    };
    auto bytes = [&](int i, int g) { return x + i * stride + 8 * (first + g); };
#pragma GCC unroll 4
    for (int g = 0; g < G; ++g) {
        Widen8(bytes(from - 1, g), x1[g]);
        Widen8(bytes(from - 2, g), x2[g]);
        Widen8(bytes(from - 3, g), x3[g]);
        Widen8(bytes(from - 4, g), x4[g]);
        std::memcpy(&s1[g], sums(from - 1, g), sizeof(Doubles8));
        std::memcpy(&s2[g], sums(from - 2, g), sizeof(Doubles8));
        std::memcpy(&s3[g], sums(from - 3, g), sizeof(Doubles8));
        std::memcpy(&s4[g], sums(from - 4, g), sizeof(Doubles8));
    }
    const double n0 = c.n_p[0], n1 = c.n_p[1], n2 = c.n_p[2], n3 = c.n_p[3], n4 = c.n_p[4];
    const double d1 = c.d_p[1], d2 = c.d_p[2], d3 = c.d_p[3], d4 = c.d_p[4];
    for (int i = from; i < n; ++i) {
#pragma GCC unroll 4
        for (int g = 0; g < G; ++g) {
            Doubles8 xi;
            Widen8(bytes(i, g), xi);
            Doubles8 a = n0 * xi;
            a = a + (n1 * x1[g] - d1 * s1[g]);
            a = a + (n2 * x2[g] - d2 * s2[g]);
            a = a + (n3 * x3[g] - d3 * s3[g]);
            a = a + (n4 * x4[g] - d4 * s4[g]);
            std::memcpy(sums(i, g), &a, sizeof a);
            x4[g] = x3[g], x3[g] = x2[g], x2[g] = x1[g], x1[g] = xi;
            s4[g] = s3[g], s3[g] = s2[g], s2[g] = s1[g], s1[g] = a;
        }
    }
}

// The steady part of the anti-causal pass, from position `from` (at most n - 5) down to 0,
// likewise in registers: m := 0 + (n_k x_k - d_k m_k) for k = 1 .. 4, added to the causal sum
// of its position for the output. `wide` and `ring` hold the values and anti-causal sums of
// positions from + 1 .. from + 4 (position k in row k % 5).
template <int L, int G>
[[gnu::always_inline]] inline void
AntiCausalRun(const RecursiveGaussianConstants& c, int from, std::ptrdiff_t stride, int first,
              const std::uint8_t* x, const double* p, const double (&wide)[5][L],
              const double (&ring)[5][L], std::uint8_t* y) {
    Doubles8 x1[G], x2[G], x3[G], x4[G], s1[G], s2[G], s3[G], s4[G];
#pragma GCC unroll 4
    for (int g = 0; g < G; ++g) {
        const int l = 8 * (first + g);
        std::memcpy(&x1[g], &wide[(from + 1) % 5][l], sizeof(Doubles8));
        std::memcpy(&x2[g], &wide[(from + 2) % 5][l], sizeof(Doubles8));
        std::memcpy(&x3[g], &wide[(from + 3) % 5][l], sizeof(Doubles8));
        std::memcpy(&x4[g], &wide[(from + 4) % 5][l], sizeof(Doubles8));
        std::memcpy(&s1[g], &ring[(from + 1) % 5][l], sizeof(Doubles8));
        std::memcpy(&s2[g], &ring[(from + 2) % 5][l], sizeof(Doubles8));
        std::memcpy(&s3[g], &ring[(from + 3) % 5][l], sizeof(Doubles8));
        std::memcpy(&s4[g], &ring[(from + 4) % 5][l], sizeof(Doubles8));
    }
    const double n1 = c.n_m[1], n2 = c.n_m[2], n3 = c.n_m[3], n4 = c.n_m[4];
    const double d1 = c.d_m[1], d2 = c.d_m[2], d3 = c.d_m[3], d4 = c.d_m[4];
    for (int q = from; q >= 0; --q) {
#pragma GCC unroll 4
        for (int g = 0; g < G; ++g) {
            const int l = 8 * (first + g);
            Doubles8 a = 0.0 + (n1 * x1[g] - d1 * s1[g]);
            a = a + (n2 * x2[g] - d2 * s2[g]);
            a = a + (n3 * x3[g] - d3 * s3[g]);
            a = a + (n4 * x4[g] - d4 * s4[g]);
            alignas(64) double m[8];
            std::memcpy(m, &a, sizeof a);
            Combine<8>(p + static_cast<std::ptrdiff_t>(q) * L + l, m, y + q * stride + l);
            Doubles8 xq;
            Widen8(x + q * stride + l, xq);
            x4[g] = x3[g], x3[g] = x2[g], x2[g] = x1[g], x1[g] = xq;
            s4[g] = s3[g], s3[g] = s2[g], s2[g] = s1[g], s1[g] = a;
        }
    }
}

// The lanes go through the runs a few groups at a time: as many as keep their state in the
// registers.
constexpr int kGroupsTogether = 3;

template <int L, int First = 0>
[[gnu::always_inline]] inline void CausalGroups(const RecursiveGaussianConstants& c, int n,
                                                std::ptrdiff_t stride, const std::uint8_t* x,
                                                double* p) {
    if constexpr (First < L / 8) {
        constexpr int G = std::min(kGroupsTogether, L / 8 - First);
        CausalRun<L, G>(c, 4, n, stride, First, x, p);
        CausalGroups<L, First + G>(c, n, stride, x, p);
    }
}

template <int L, int First = 0>
[[gnu::always_inline]] inline void AntiCausalGroups(const RecursiveGaussianConstants& c, int n,
                                                    std::ptrdiff_t stride, const std::uint8_t* x,
                                                    const double* p, const double (&wide)[5][L],
                                                    const double (&ring)[5][L], std::uint8_t* y) {
    if constexpr (First < L / 8) {
        constexpr int G = std::min(kGroupsTogether, L / 8 - First);
        AntiCausalRun<L, G>(c, n - 5, stride, First, x, p, wide, ring, y);
        AntiCausalGroups<L, First + G>(c, n, stride, x, p, wide, ring, y);
    }
}

// The same sums as RecursiveGaussianLine in the same order, so every lane gives the same
// bits; only the terms that are exactly zero (n_m[0], d_p[0], d_m[0]) are folded. The first
// four positions of each direction, which reach past the end of the line, go through small
// rings in memory; the rest through CausalRun and AntiCausalRun.
template <int L>
[[gnu::always_inline]] inline void Lanes(const RecursiveGaussianConstants& c, int n,
                                         std::ptrdiff_t stride, const std::uint8_t* x, double* p,
                                         std::uint8_t* y) {
    if (n <= 0) return;
    auto at = [stride](auto* base, int i) { return base + i * stride; };
    auto row = [](double* base, int i) { return base + static_cast<std::ptrdiff_t>(i) * L; };
    alignas(64) double wide[5][L]; // position k's values in wide[k % 5]

    // Forwards: the causal sums, kept for the whole line.
    alignas(64) double x0[L];
    Widen<L>(x, x0);
    for (int i = 0; i < std::min(n, 4); ++i) {
        double* pi = row(p, i);
        Widen<L>(at(x, i), wide[i % 5]);
        for (int l = 0; l < L; ++l) {
            double a = c.n_p[0] * wide[i % 5][l];
            for (int k = 1; k <= i; ++k)
                a = a + (c.n_p[k] * wide[(i - k) % 5][l] - c.d_p[k] * row(p, i - k)[l]);
            for (int k = i + 1; k <= 4; ++k) a = a + (c.n_p[k] - c.bd_p[k]) * x0[l];
            pi[l] = a;
        }
    }
    if (n > 4) CausalGroups<L>(c, n, stride, x, p);

    // Backwards: the anti-causal sums, of which only the last four are needed, each added to
    // the causal sum of its position as soon as it is known.
    for (int q = std::max(0, n - 4); q < n; ++q) Widen<L>(at(x, q), wide[q % 5]);
    alignas(64) double xLast[L];
    Widen<L>(at(x, n - 1), xLast);
    alignas(64) double ring[5][L];
    for (int i = 0; i < std::min(n, 4); ++i) {
        const int q = n - 1 - i;
        double* mq = ring[q % 5];
        for (int l = 0; l < L; ++l) {
            double a = 0.0;
            for (int k = 1; k <= i; ++k)
                a = a + (c.n_m[k] * wide[(q + k) % 5][l] - c.d_m[k] * ring[(q + k) % 5][l]);
            for (int k = i + 1; k <= 4; ++k) a = a + (c.n_m[k] - c.bd_m[k]) * xLast[l];
            mq[l] = a;
        }
        Combine<L>(row(p, q), mq, at(y, q));
        Widen<L>(at(x, q), wide[q % 5]);
    }
    if (n > 4) AntiCausalGroups<L>(c, n, stride, x, p, wide, ring, y);
}

using LanesKernel = void (*)(const RecursiveGaussianConstants&, int, std::ptrdiff_t,
                             const std::uint8_t*, double*, std::uint8_t*);

// The same code compiled for several instruction sets. No fused multiply-add is allowed in
// any of them, so all give the same bits.
template <int L>
__attribute__((target("avx512f,avx512vl,avx512bw,avx512dq,prefer-vector-width=512"))) void
LanesAvx512(const RecursiveGaussianConstants& c, int n, std::ptrdiff_t stride,
            const std::uint8_t* x, double* p, std::uint8_t* y) {
    Lanes<L>(c, n, stride, x, p, y);
}

template <int L>
__attribute__((target("avx2"))) void LanesAvx2(const RecursiveGaussianConstants& c, int n,
                                               std::ptrdiff_t stride, const std::uint8_t* x,
                                               double* p, std::uint8_t* y) {
    Lanes<L>(c, n, stride, x, p, y);
}

template <int L>
void LanesPlain(const RecursiveGaussianConstants& c, int n, std::ptrdiff_t stride,
                const std::uint8_t* x, double* p, std::uint8_t* y) {
    Lanes<L>(c, n, stride, x, p, y);
}

template <int L> LanesKernel BestLanesKernel() {
    if (__builtin_cpu_supports("avx512f") && __builtin_cpu_supports("avx512vl") &&
        __builtin_cpu_supports("avx512bw") && __builtin_cpu_supports("avx512dq"))
        return LanesAvx512<L>;
    if (__builtin_cpu_supports("avx2")) return LanesAvx2<L>;
    return LanesPlain<L>;
}

// The best kernel for each of kRecursiveLaneCounts, in that order.
template <std::size_t... I> auto BestKernels(std::index_sequence<I...>) {
    return std::array<LanesKernel, sizeof...(I)>{BestLanesKernel<kRecursiveLaneCounts[I]>()...};
}

} // namespace

void RecursiveGaussianLanes(const RecursiveGaussianConstants& c, int n, int lanes,
                            std::ptrdiff_t stride, const std::uint8_t* x, double* p,
                            std::uint8_t* y) {
    constexpr std::size_t kCounts = std::size(kRecursiveLaneCounts);
    static const auto kernels = BestKernels(std::make_index_sequence<kCounts>());
    const auto* found =
        std::find(std::begin(kRecursiveLaneCounts), std::end(kRecursiveLaneCounts), lanes);
    if (found == std::end(kRecursiveLaneCounts))
        throw std::invalid_argument("no recursive Gaussian kernel for " + std::to_string(lanes) +
                                    " lanes");
    kernels[static_cast<std::size_t>(found - std::begin(kRecursiveLaneCounts))](c, n, stride, x, p,
                                                                                y);
}

void RecursiveGaussianLines(const RecursiveGaussianConstants& c, int n, int lanes,
                            std::ptrdiff_t stride, const std::uint8_t* x, std::uint8_t* y,
                            std::vector<double>& scratch) {
    if (n <= kLongestLaneLine) {
        scratch.resize(static_cast<std::size_t>(n) * lanes);
        RecursiveGaussianLanes(c, n, lanes, stride, x, scratch.data(), y);
        return;
    }
    std::vector<std::uint8_t> line(static_cast<std::size_t>(n));
    for (int l = 0; l < lanes; ++l) {
        for (int i = 0; i < n; ++i) line[i] = x[i * stride + l];
        RecursiveGaussianLine(c, line, line);
        for (int i = 0; i < n; ++i) y[i * stride + l] = line[i];
    }
}

} // namespace ornell
