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

TRecursiveGaussianConstants RecursiveGaussianConstants(double sigma) {
    using std::cos, std::exp, std::sin;
    const double div = std::sqrt(2 * std::numbers::pi) * sigma;
    const double x0 = -1.783 / sigma, x1 = -1.723 / sigma, x2 = 0.6318 / sigma, x3 = 1.997 / sigma;
    const double x4 = 1.6803 / div, x5 = 3.735 / div, x6 = -0.6803 / div, x7 = -0.2598 / div;

    TRecursiveGaussianConstants c{};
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

void RecursiveGaussianLine(const TRecursiveGaussianConstants& c, std::span<const std::uint8_t> in,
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

// The same sums as RecursiveGaussianLine in the same order, so every lane gives the same
// bits; only the terms that are exactly zero (n_m[0], d_p[0], d_m[0] and the starting 0) are
// folded. Compiled for several instruction sets; the best one the processor has is used.
__attribute__((target_clones("avx512f", "avx2", "default"))) void
RecursiveGaussianLanes(const TRecursiveGaussianConstants& c, int n, const float* x, double* p,
                       std::uint8_t* y) {
    constexpr int L = kRecursiveLanes;
    if (n <= 0) return;
    const double np0 = c.n_p[0], np1 = c.n_p[1], np2 = c.n_p[2], np3 = c.n_p[3], np4 = c.n_p[4];
    const double dp1 = c.d_p[1], dp2 = c.d_p[2], dp3 = c.d_p[3], dp4 = c.d_p[4];
    const double nm1 = c.n_m[1], nm2 = c.n_m[2], nm3 = c.n_m[3], nm4 = c.n_m[4];
    const double dm1 = c.d_m[1], dm2 = c.d_m[2], dm3 = c.d_m[3], dm4 = c.d_m[4];

    // Forwards: the causal sums, kept for the whole line.
    for (int i = 0; i < n; ++i) {
        const float* xi = x + static_cast<std::ptrdiff_t>(i) * L;
        double* pi = p + static_cast<std::ptrdiff_t>(i) * L;
        if (i >= 4) {
            for (int l = 0; l < L; ++l) {
                double a = np0 * xi[l];
                a = a + (np1 * xi[l - L] - dp1 * pi[l - L]);
                a = a + (np2 * xi[l - 2 * L] - dp2 * pi[l - 2 * L]);
                a = a + (np3 * xi[l - 3 * L] - dp3 * pi[l - 3 * L]);
                a = a + (np4 * xi[l - 4 * L] - dp4 * pi[l - 4 * L]);
                pi[l] = a;
            }
            continue;
        }
        for (int l = 0; l < L; ++l) {
            double a = np0 * xi[l];
            for (int k = 1; k <= i; ++k)
                a = a + (c.n_p[k] * xi[l - k * L] - c.d_p[k] * pi[l - k * L]);
            for (int k = i + 1; k <= 4; ++k) a = a + (c.n_p[k] - c.bd_p[k]) * x[l];
            pi[l] = a;
        }
    }

    // Backwards: the anti-causal sums, of which only the last four are needed, each added to
    // the causal sum of its position as soon as it is known.
    const float* xLast = x + static_cast<std::ptrdiff_t>(n - 1) * L;
    alignas(64) double ring[5][L];
    for (int i = 0; i < n; ++i) {
        const int q = n - 1 - i;
        const float* xq = x + static_cast<std::ptrdiff_t>(q) * L;
        const double* pq = p + static_cast<std::ptrdiff_t>(q) * L;
        std::uint8_t* yq = y + static_cast<std::ptrdiff_t>(q) * L;
        double* mq = ring[q % 5];
        if (i >= 4) {
            const double *m1 = ring[(q + 1) % 5], *m2 = ring[(q + 2) % 5], *m3 = ring[(q + 3) % 5],
                         *m4 = ring[(q + 4) % 5];
            for (int l = 0; l < L; ++l) {
                double a = 0.0;
                a = a + (nm1 * xq[l + L] - dm1 * m1[l]);
                a = a + (nm2 * xq[l + 2 * L] - dm2 * m2[l]);
                a = a + (nm3 * xq[l + 3 * L] - dm3 * m3[l]);
                a = a + (nm4 * xq[l + 4 * L] - dm4 * m4[l]);
                mq[l] = a;
                yq[l] = ClampRound(pq[l] + a);
            }
            continue;
        }
        for (int l = 0; l < L; ++l) {
            double a = 0.0;
            for (int k = 1; k <= i; ++k)
                a = a + (c.n_m[k] * xq[l + k * L] - c.d_m[k] * ring[(q + k) % 5][l]);
            for (int k = i + 1; k <= 4; ++k) a = a + (c.n_m[k] - c.bd_m[k]) * xLast[l];
            mq[l] = a;
            yq[l] = ClampRound(pq[l] + a);
        }
    }
}

} // namespace ornell
