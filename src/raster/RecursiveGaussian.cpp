#include "raster/RecursiveGaussian.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <iterator>
#include <numbers>
#include <stdexcept>
#include <string>
#include <type_traits>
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
using Ints8 = std::int32_t __attribute__((vector_size(32)));
using Ints16 = std::int32_t __attribute__((vector_size(64)));
using Pixels8 = std::uint32_t __attribute__((vector_size(32)));
using Words8 = std::uint64_t __attribute__((vector_size(64)));
using Doubles8 = double __attribute__((vector_size(64)));

// Whole numbers below 2^52 as doubles, exactly: with the bits of 2^52 set above them they are
// the doubles 2^52 + v, from which 2^52 is taken away.
[[gnu::always_inline]] inline void ToDoubles(const Words8& v, Doubles8& d) {
    d = __builtin_bit_cast(Doubles8, v | 0x4330000000000000u) - 0x1p52;
}

// clamp(round(p + m), 0, 255) of eight lanes. Adding 1.5 * 2^52 to a sum below 2^51 in size
// (the filter's sums of 8-bit values stay within a few times 255) rounds it to a whole number
// as nearbyint does, in the same rounding mode, and leaves that number in the low 32 bits of
// the double; the limits are then taken on integers.
[[gnu::always_inline]] inline void Combine8(const Doubles8& p, const Doubles8& m, Ints8& r) {
    const Ints16 words = __builtin_bit_cast(Ints16, (p + m) + 0x1.8p52);
    r = __builtin_shufflevector(words, words, 0, 2, 4, 6, 8, 10, 12, 14);
    r = r > 0 ? r : 0;
    r = r <= 255 ? r : 255; // so written, the compiler sees a minimum
}

// Lanes of bytes: position i of lane l is x[i * stride + l], its result y[i * stride + l].
struct ByteLanes {
    const std::uint8_t* x;
    std::uint8_t* y;
    std::ptrdiff_t stride;

    // The G groups of eight lanes from lane 8 * first at position i, as doubles.
    template <int G> [[gnu::always_inline]] void Read(int i, int first, Doubles8 (&v)[G]) const {
        for (int g = 0; g < G; ++g) {
            Bytes8 eight;
            std::memcpy(&eight, x + i * stride + 8 * (first + g), sizeof eight);
            ToDoubles(__builtin_convertvector(eight, Words8), v[g]);
        }
    }

    // Byte lanes take any values.
    bool Filterable() const { return true; }

    // Results of 0 .. 255 for the same groups at position q.
    template <int G>
    [[gnu::always_inline]] void Write(int q, int first, const Ints8 (&r)[G]) const {
        for (int g = 0; g < G; ++g) {
            const Bytes8 bytes = __builtin_convertvector(r[g], Bytes8);
            std::memcpy(y + q * stride + 8 * (first + g), &bytes, sizeof bytes);
        }
    }
};

using Bytes32 = std::uint8_t __attribute__((vector_size(32)));

// The bytes of 2^52 as a double, in memory order, four times over.
constexpr Bytes32 kExponentBytes = {0, 0, 0, 0, 0, 0, 0x30, 0x43, 0, 0, 0, 0, 0, 0, 0x30, 0x43,
                                    0, 0, 0, 0, 0, 0, 0x30, 0x43, 0, 0, 0, 0, 0, 0, 0x30, 0x43};

// Byte k of the eight words 2^52 + channel `channel` of pixel k / 8: its low byte from the pixels
// (the first 32 bytes), the rest from kExponentBytes (the next 32).
constexpr int ChannelWordByte(int channel, std::size_t k) {
    const int pixel = static_cast<int>(k / 8), byte = static_cast<int>(k % 8);
    return byte == 0 ? 4 * pixel + channel : 32 + byte;
}

// Channel C of eight pixels as doubles, exactly: one byte shuffle gives the bits of the doubles
// 2^52 + value, from which 2^52 is taken away.
template <int C, std::size_t... K>
[[gnu::always_inline]] inline void ChannelToDoubles(const Bytes32& pixels, Doubles8& d,
                                                    std::index_sequence<K...>) {
    d = __builtin_bit_cast(
            Doubles8, __builtin_shufflevector(pixels, kExponentBytes, ChannelWordByte(C, K)...)) -
        0x1p52;
}

// Eight neighbouring pixels, filtered in place when all of them are opaque: position i is the
// eight pixels from pixels + i * step. Lanes 0 .. 7 are their blues, 8 .. 15 their greens,
// 16 .. 23 their reds; their alpha is left at 255. Every pixel is read in the causal pass,
// before any is written, so that pass also finds whether they are all opaque. A channel
// becomes doubles by one byte shuffle where the processor has one across the whole vector
// (AVX-512 VBMI); elsewhere such a shuffle takes many instructions, and shifts do better.
template <bool ByteShuffle> struct OpaquePixels {
    std::uint32_t* pixels;
    std::ptrdiff_t step;
    mutable Pixels8 seen = ~Pixels8{}; // all pixels read so far, ANDed

    template <int G> [[gnu::always_inline]] void Read(int i, int first, Doubles8 (&v)[G]) const {
        Bytes32 eight;
        std::memcpy(&eight, pixels + i * step, sizeof eight);
        seen &= __builtin_bit_cast(Pixels8, eight);
        if constexpr (ByteShuffle) {
            constexpr auto bytes = std::make_index_sequence<64>();
            for (int g = 0; g < G; ++g) switch (first + g) {
                case 0:
                    ChannelToDoubles<0>(eight, v[g], bytes);
                    break;
                case 1:
                    ChannelToDoubles<1>(eight, v[g], bytes);
                    break;
                default:
                    ChannelToDoubles<2>(eight, v[g], bytes);
                    break;
                }
        } else {
            const Words8 wide = __builtin_convertvector(__builtin_bit_cast(Pixels8, eight), Words8);
            for (int g = 0; g < G; ++g) ToDoubles((wide >> (8 * (first + g))) & 0xFF, v[g]);
        }
    }

    // True when every pixel read so far is opaque.
    bool Filterable() const {
        Pixels8 all = seen & __builtin_shufflevector(seen, seen, 4, 5, 6, 7, 0, 1, 2, 3);
        all &= __builtin_shufflevector(all, all, 2, 3, 0, 1, 6, 7, 4, 5);
        all &= __builtin_shufflevector(all, all, 1, 0, 3, 2, 5, 4, 7, 6);
        return all[0] >= 0xFF000000u;
    }

    // Only ever all three colour groups at once.
    template <int G>
    [[gnu::always_inline]] void Write(int q, [[maybe_unused]] int first,
                                      const Ints8 (&r)[G]) const {
        static_assert(G == 3);
        const Ints8 v = r[0] | (r[1] << 8) | (r[2] << 16) | static_cast<std::int32_t>(0xFF000000u);
        std::memcpy(pixels + q * step, &v, sizeof v);
    }
};

template <int K> using Slot = std::integral_constant<int, K>;

// step(slot, t) for t = 0 .. count - 1, slot being t % 4 as a constant, so that the state of
// the last four positions can sit in four fixed sets of registers, the newest overwriting the
// oldest, with no moves between them.
template <class Step> [[gnu::always_inline]] inline void InFours(int count, Step step) {
    int t = 0;
    for (; t + 4 <= count; t += 4) {
        step(Slot<0>(), t);
        step(Slot<1>(), t + 1);
        step(Slot<2>(), t + 2);
        step(Slot<3>(), t + 3);
    }
    if (t < count) step(Slot<0>(), t++);
    if (t < count) step(Slot<1>(), t++);
    if (t < count) step(Slot<2>(), t);
}

// G groups of eight lanes from memory.
template <int G> [[gnu::always_inline]] inline void Load(Doubles8 (&v)[G], const double* from) {
    for (int g = 0; g < G; ++g) std::memcpy(&v[g], from + 8 * g, sizeof(Doubles8));
}

// The steady part of the causal pass, positions `from` (at least 4) to n - 1, over G groups
// of eight lanes at lane offset 8 * first of L: the line's values and the sums of the last
// four positions stay in registers, so each step reads one row of values and writes one row
// of sums. The sums are those of RecursiveGaussianLine, in its order: n0 x, then + (n_k x_k -
// d_k s_k) for k = 1 .. 4, where n_4 is 0 so that its term is - d_4 s_4: the two differ at
// most in the sign of a zero, which no later sum, product or rounding tells apart.
template <int L, int G, class IO>
[[gnu::always_inline]] inline void CausalRun(const RecursiveGaussianConstants& c, int from, int n,
                                             int first, const IO& io, double* p) {
    // Position from + t in slot t % 4.
    Doubles8 xs[4][G], ss[4][G];
    auto sums = [&](int i) { return p + static_cast<std::ptrdiff_t>(i) * L + 8 * first; };
#pragma GCC unroll 4
    for (int k = 1; k <= 4; ++k) {
        io.Read(from - k, first, xs[4 - k]);
        Load(ss[4 - k], sums(from - k));
    }
    const double n0 = c.n_p[0], n1 = c.n_p[1], n2 = c.n_p[2], n3 = c.n_p[3];
    const double d1 = c.d_p[1], d2 = c.d_p[2], d3 = c.d_p[3], d4 = c.d_p[4];
    InFours(
        n - from, [&](auto slot, int t) __attribute__((always_inline)) {
            constexpr int k = decltype(slot)::value, k1 = (k + 3) % 4, k2 = (k + 2) % 4,
                          k3 = (k + 1) % 4;
            const int i = from + t;
            Doubles8 xi[G];
            io.Read(i, first, xi);
#pragma GCC unroll 4
            for (int g = 0; g < G; ++g) {
                Doubles8 a = n0 * xi[g];
                a = a + (n1 * xs[k1][g] - d1 * ss[k1][g]);
                a = a + (n2 * xs[k2][g] - d2 * ss[k2][g]);
                a = a + (n3 * xs[k3][g] - d3 * ss[k3][g]);
                a = a - d4 * ss[k][g];
                std::memcpy(sums(i) + 8 * g, &a, sizeof a);
                xs[k][g] = xi[g];
                ss[k][g] = a;
            }
        });
}

// The steady part of the anti-causal pass, from position `from` (at most n - 5) down to 0,
// likewise in registers: m := 0 + (n_k x_k - d_k m_k) for k = 1 .. 4, added to the causal sum
// of its position for the output. The leading 0 + changes at most the sign of a zero, and is
// left out. `wide` and `ring` hold the values and anti-causal sums of positions from + 1 ..
// from + 4 (position k in row k % 5). Each position's values are read before its results are
// written, so that the two may share memory.
template <int L, int G, class IO>
[[gnu::always_inline]] inline void
AntiCausalRun(const RecursiveGaussianConstants& c, int from, int first, const IO& io,
              const double* p, const double (&wide)[5][L], const double (&ring)[5][L]) {
    // Position from - t in slot t % 4.
    Doubles8 xs[4][G], ss[4][G];
#pragma GCC unroll 4
    for (int k = 1; k <= 4; ++k) {
        Load(xs[4 - k], &wide[(from + k) % 5][8 * first]);
        Load(ss[4 - k], &ring[(from + k) % 5][8 * first]);
    }
    const double n1 = c.n_m[1], n2 = c.n_m[2], n3 = c.n_m[3], n4 = c.n_m[4];
    const double d1 = c.d_m[1], d2 = c.d_m[2], d3 = c.d_m[3], d4 = c.d_m[4];
    InFours(
        from + 1, [&](auto slot, int t) __attribute__((always_inline)) {
            constexpr int k = decltype(slot)::value, k1 = (k + 3) % 4, k2 = (k + 2) % 4,
                          k3 = (k + 1) % 4;
            const int q = from - t;
            Ints8 r[G];
#pragma GCC unroll 4
            for (int g = 0; g < G; ++g) {
                Doubles8 a = n1 * xs[k1][g] - d1 * ss[k1][g];
                a = a + (n2 * xs[k2][g] - d2 * ss[k2][g]);
                a = a + (n3 * xs[k3][g] - d3 * ss[k3][g]);
                a = a + (n4 * xs[k][g] - d4 * ss[k][g]);
                Doubles8 pq;
                std::memcpy(&pq, p + static_cast<std::ptrdiff_t>(q) * L + 8 * (first + g),
                            sizeof pq);
                Combine8(pq, a, r[g]);
                ss[k][g] = a;
            }
            io.Read(q, first, xs[k]);
            io.Write(q, first, r);
        });
}

// The lanes go through the runs a few groups at a time: as many as keep their state in the
// registers.
constexpr int kGroupsTogether = 3;

template <int L, int First = 0, class IO>
[[gnu::always_inline]] inline void CausalGroups(const RecursiveGaussianConstants& c, int n,
                                                const IO& io, double* p) {
    if constexpr (First < L / 8) {
        constexpr int G = std::min(kGroupsTogether, L / 8 - First);
        CausalRun<L, G>(c, 4, n, First, io, p);
        CausalGroups<L, First + G>(c, n, io, p);
    }
}

template <int L, int First = 0, class IO>
[[gnu::always_inline]] inline void
AntiCausalGroups(const RecursiveGaussianConstants& c, int n, const IO& io, const double* p,
                 const double (&wide)[5][L], const double (&ring)[5][L]) {
    if constexpr (First < L / 8) {
        constexpr int G = std::min(kGroupsTogether, L / 8 - First);
        AntiCausalRun<L, G>(c, n - 5, First, io, p, wide, ring);
        AntiCausalGroups<L, First + G>(c, n, io, p, wide, ring);
    }
}

// All L lanes of position i as doubles.
template <int L, class IO>
[[gnu::always_inline]] inline void ReadAll(const IO& io, int i, double (&v)[L]) {
    Doubles8 groups[L / 8];
    io.Read(i, 0, groups);
    std::memcpy(v, groups, sizeof groups);
}

// The same sums as RecursiveGaussianLine in the same order, so every lane gives the same
// bits; only the terms that are exactly zero (n_p[4], n_m[0], d_p[0], d_m[0]) are folded. The
// first four positions of each direction, which reach past the end of the line, go through
// small rings in memory; the rest through CausalRun and AntiCausalRun.
template <int L, class IO>
[[gnu::always_inline]] inline bool Lanes(const RecursiveGaussianConstants& c, int n, const IO& io,
                                         double* p) {
    if (n <= 0) return true;
    auto row = [](double* base, int i) { return base + static_cast<std::ptrdiff_t>(i) * L; };
    alignas(64) double wide[5][L]; // position k's values in wide[k % 5]

    // Forwards: the causal sums, kept for the whole line.
    alignas(64) double x0[L];
    ReadAll(io, 0, x0);
    for (int i = 0; i < std::min(n, 4); ++i) {
        double* pi = row(p, i);
        ReadAll(io, i, wide[i % 5]);
        for (int l = 0; l < L; ++l) {
            double a = c.n_p[0] * wide[i % 5][l];
            for (int k = 1; k <= i; ++k)
                a = a + (c.n_p[k] * wide[(i - k) % 5][l] - c.d_p[k] * row(p, i - k)[l]);
            for (int k = i + 1; k <= 4; ++k) a = a + (c.n_p[k] - c.bd_p[k]) * x0[l];
            pi[l] = a;
        }
    }
    if (n > 4) CausalGroups<L>(c, n, io, p);
    if (!io.Filterable()) return false;

    // Backwards: the anti-causal sums, of which only the last four are needed, each added to
    // the causal sum of its position as soon as it is known.
    for (int q = std::max(0, n - 4); q < n; ++q) ReadAll(io, q, wide[q % 5]);
    alignas(64) double xLast[L];
    std::memcpy(xLast, wide[(n - 1) % 5], sizeof xLast);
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
        Ints8 r[L / 8];
        for (int g = 0; g < L / 8; ++g) {
            Doubles8 pq, mg;
            std::memcpy(&pq, row(p, q) + 8 * g, sizeof pq);
            std::memcpy(&mg, mq + 8 * g, sizeof mg);
            Combine8(pq, mg, r[g]);
        }
        io.Write(q, 0, r);
    }
    if (n > 4) AntiCausalGroups<L>(c, n, io, p, wide, ring);
    return true;
}

// The same code compiled for several instruction sets. No fused multiply-add is allowed in
// any of them, so all give the same bits.
template <int L, class IO>
__attribute__((
    target("avx512f,avx512vl,avx512bw,avx512dq,avx512vbmi,prefer-vector-width=512"))) bool
LanesAvx512(const RecursiveGaussianConstants& c, int n, const IO& io, double* p) {
    return Lanes<L>(c, n, io, p);
}

template <int L, class IO>
__attribute__((target("avx2"))) bool LanesAvx2(const RecursiveGaussianConstants& c, int n,
                                               const IO& io, double* p) {
    return Lanes<L>(c, n, io, p);
}

template <int L, class IO>
bool LanesPlain(const RecursiveGaussianConstants& c, int n, const IO& io, double* p) {
    return Lanes<L>(c, n, io, p);
}

template <int L, class IO>
bool LanesWith(VectorInstructions set, const RecursiveGaussianConstants& c, int n, const IO& io,
               double* p) {
    switch (set) {
    case VectorInstructions::Avx512:
        return LanesAvx512<L>(c, n, io, p);
    case VectorInstructions::Avx2:
        return LanesAvx2<L>(c, n, io, p);
    case VectorInstructions::Plain:
        break;
    }
    return LanesPlain<L>(c, n, io, p);
}

} // namespace

std::vector<VectorInstructions> AvailableVectorInstructions() {
    std::vector<VectorInstructions> sets{VectorInstructions::Plain};
    if (__builtin_cpu_supports("avx2")) sets.push_back(VectorInstructions::Avx2);
    if (__builtin_cpu_supports("avx512f") && __builtin_cpu_supports("avx512vl") &&
        __builtin_cpu_supports("avx512bw") && __builtin_cpu_supports("avx512dq") &&
        __builtin_cpu_supports("avx512vbmi"))
        sets.push_back(VectorInstructions::Avx512);
    return sets;
}

VectorInstructions BestVectorInstructions() {
    static const VectorInstructions best = AvailableVectorInstructions().back();
    return best;
}

void RecursiveGaussianLanes(const RecursiveGaussianConstants& c, int n, int lanes,
                            std::ptrdiff_t stride, const std::uint8_t* x, double* p,
                            std::uint8_t* y, VectorInstructions set) {
    static_assert(std::size(kRecursiveLaneCounts) == 2);
    const ByteLanes io{x, y, stride};
    if (lanes == kRecursiveLaneCounts[0])
        LanesWith<kRecursiveLaneCounts[0]>(set, c, n, io, p);
    else if (lanes == kRecursiveLaneCounts[1])
        LanesWith<kRecursiveLaneCounts[1]>(set, c, n, io, p);
    else
        throw std::invalid_argument("no recursive Gaussian kernel for " + std::to_string(lanes) +
                                    " lanes");
}

bool RecursiveGaussianOpaquePixels(const RecursiveGaussianConstants& c, int n,
                                   std::uint32_t* pixels, std::ptrdiff_t step, double* p,
                                   VectorInstructions set) {
    if (set == VectorInstructions::Avx512)
        return LanesAvx512<kOpaquePixelLanes>(c, n, OpaquePixels<true>{pixels, step}, p);
    return LanesWith<kOpaquePixelLanes>(set, c, n, OpaquePixels<false>{pixels, step}, p);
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
