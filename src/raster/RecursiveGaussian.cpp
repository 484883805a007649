#include "raster/RecursiveGaussian.h"

#include <algorithm>
#include <cmath>
#include <numbers>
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

constexpr int L = kRecursiveLanes;

// Four taps over all lanes: a + (n1 x1 - d1 s1) + ... + (n4 x4 - d4 s4), summed in that
// order, where x are the line's values and s the sums at the four neighbouring positions.
struct Taps {
    const double *x1, *x2, *x3, *x4, *s1, *s2, *s3, *s4;
};

[[gnu::always_inline]] inline double AddTaps(double a, const double (&nk)[5], const double (&dk)[5],
                                             const Taps& t, int l) {
    a = a + (nk[1] * t.x1[l] - dk[1] * t.s1[l]);
    a = a + (nk[2] * t.x2[l] - dk[2] * t.s2[l]);
    a = a + (nk[3] * t.x3[l] - dk[3] * t.s3[l]);
    a = a + (nk[4] * t.x4[l] - dk[4] * t.s4[l]);
    return a;
}

// A causal step: the values of the position widened to doubles (kept in `wide`) and
// p := n0 x + the taps. Parameters, not locals, carry the no-overlap promise the vectoriser
// needs.
[[gnu::always_inline]] inline void
CausalStep(const RecursiveGaussianConstants& c, const std::uint8_t* __restrict x,
           double* __restrict wide, const double* __restrict x1, const double* __restrict x2,
           const double* __restrict x3, const double* __restrict x4, const double* __restrict s1,
           const double* __restrict s2, const double* __restrict s3, const double* __restrict s4,
           double* __restrict p) {
    const Taps taps{x1, x2, x3, x4, s1, s2, s3, s4};
    for (int l = 0; l < L; ++l) {
        wide[l] = x[l];
        p[l] = AddTaps(c.n_p[0] * wide[l], c.n_p, c.d_p, taps, l);
    }
}

// An anti-causal step: m := 0 + the taps, and the output y := clamp(round(p + m)).
[[gnu::always_inline]] inline void AntiCausalStep(
    const RecursiveGaussianConstants& c, const double* __restrict x1, const double* __restrict x2,
    const double* __restrict x3, const double* __restrict x4, const double* __restrict s1,
    const double* __restrict s2, const double* __restrict s3, const double* __restrict s4,
    const double* __restrict p, double* __restrict m, std::uint8_t* __restrict y) {
    const Taps taps{x1, x2, x3, x4, s1, s2, s3, s4};
    for (int l = 0; l < L; ++l) {
        m[l] = AddTaps(0.0, c.n_m, c.d_m, taps, l);
        const double v = std::nearbyint(p[l] + m[l]);
        y[l] = static_cast<std::uint8_t>(static_cast<int>(std::min(std::max(v, 0.0), 255.0)));
    }
}

[[gnu::always_inline]] inline void Widen(const std::uint8_t* __restrict x,
                                         double* __restrict wide) {
    for (int l = 0; l < L; ++l) wide[l] = x[l];
}

[[gnu::always_inline]] inline void Combine(const double* __restrict p, const double* __restrict m,
                                           std::uint8_t* __restrict y) {
    for (int l = 0; l < L; ++l) {
        const double v = std::nearbyint(p[l] + m[l]);
        y[l] = static_cast<std::uint8_t>(static_cast<int>(std::min(std::max(v, 0.0), 255.0)));
    }
}

// The same sums as RecursiveGaussianLine in the same order, so every lane gives the same
// bits; only the terms that are exactly zero (n_m[0], d_p[0], d_m[0] and the starting 0) are
// folded. Each position's values are widened to doubles once and kept, with the causal or
// anti-causal sums of the last four positions, in small rings that stay in the cache.
[[gnu::always_inline]] inline void Lanes(const RecursiveGaussianConstants& c, int n,
                                         const std::uint8_t* x, double* p, std::uint8_t* y) {
    if (n <= 0) return;
    auto row = [](auto* base, int i) { return base + static_cast<std::ptrdiff_t>(i) * L; };
    alignas(64) double wide[5][L]; // position k's values in wide[k % 5]

    // Forwards: the causal sums, kept for the whole line.
    alignas(64) double x0[L];
    Widen(x, x0);
    for (int i = 0; i < n; ++i) {
        double* pi = row(p, i);
        if (i >= 4) {
            CausalStep(c, row(x, i), wide[i % 5], wide[(i - 1) % 5], wide[(i - 2) % 5],
                       wide[(i - 3) % 5], wide[(i - 4) % 5], row(p, i - 1), row(p, i - 2),
                       row(p, i - 3), row(p, i - 4), pi);
            continue;
        }
        Widen(row(x, i), wide[i % 5]);
        for (int l = 0; l < L; ++l) {
            double a = c.n_p[0] * wide[i % 5][l];
            for (int k = 1; k <= i; ++k)
                a = a + (c.n_p[k] * wide[(i - k) % 5][l] - c.d_p[k] * row(p, i - k)[l]);
            for (int k = i + 1; k <= 4; ++k) a = a + (c.n_p[k] - c.bd_p[k]) * x0[l];
            pi[l] = a;
        }
    }

    // Backwards: the anti-causal sums, of which only the last four are needed, each added to
    // the causal sum of its position as soon as it is known.
    alignas(64) double xLast[L];
    Widen(row(x, n - 1), xLast);
    alignas(64) double ring[5][L];
    for (int i = 0; i < n; ++i) {
        const int q = n - 1 - i;
        double* mq = ring[q % 5];
        if (i >= 4) {
            AntiCausalStep(c, wide[(q + 1) % 5], wide[(q + 2) % 5], wide[(q + 3) % 5],
                           wide[(q + 4) % 5], ring[(q + 1) % 5], ring[(q + 2) % 5],
                           ring[(q + 3) % 5], ring[(q + 4) % 5], row(p, q), mq, row(y, q));
        } else {
            for (int l = 0; l < L; ++l) {
                double a = 0.0;
                for (int k = 1; k <= i; ++k)
                    a = a + (c.n_m[k] * wide[(q + k) % 5][l] - c.d_m[k] * ring[(q + k) % 5][l]);
                for (int k = i + 1; k <= 4; ++k) a = a + (c.n_m[k] - c.bd_m[k]) * xLast[l];
                mq[l] = a;
            }
            Combine(row(p, q), mq, row(y, q));
        }
        Widen(row(x, q), wide[q % 5]); // for the positions before it
    }
}

// The same code compiled for several instruction sets. No fused multiply-add is allowed in
// any of them, so all give the same bits.
__attribute__((target("avx512f,avx512vl,avx512bw,avx512dq,prefer-vector-width=512"))) void
LanesAvx512(const RecursiveGaussianConstants& c, int n, const std::uint8_t* x, double* p,
            std::uint8_t* y) {
    Lanes(c, n, x, p, y);
}

__attribute__((target("avx2"))) void LanesAvx2(const RecursiveGaussianConstants& c, int n,
                                               const std::uint8_t* x, double* p, std::uint8_t* y) {
    Lanes(c, n, x, p, y);
}

void LanesPlain(const RecursiveGaussianConstants& c, int n, const std::uint8_t* x, double* p,
                std::uint8_t* y) {
    Lanes(c, n, x, p, y);
}

using LanesKernel = void (*)(const RecursiveGaussianConstants&, int, const std::uint8_t*, double*,
                             std::uint8_t*);

LanesKernel BestLanesKernel() {
    if (__builtin_cpu_supports("avx512f") && __builtin_cpu_supports("avx512vl") &&
        __builtin_cpu_supports("avx512bw") && __builtin_cpu_supports("avx512dq"))
        return LanesAvx512;
    if (__builtin_cpu_supports("avx2")) return LanesAvx2;
    return LanesPlain;
}

} // namespace

void RecursiveGaussianLanes(const RecursiveGaussianConstants& c, int n, const std::uint8_t* x,
                            double* p, std::uint8_t* y) {
    static const LanesKernel kernel = BestLanesKernel();
    kernel(c, n, x, p, y);
}

} // namespace ornell
