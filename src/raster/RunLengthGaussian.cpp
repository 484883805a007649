#include "raster/RunLengthGaussian.h"

#include <algorithm>
#include <cmath>

namespace ornell {

RunLengthCurve MakeRunLengthCurve(double sigma) {
    RunLengthCurve c;
    const double twoSigmaSquared = 2 * (sigma * sigma);
    c.reach = static_cast<int>(std::ceil(std::sqrt(twoSigmaSquared * std::log(255.0))));
    const int reach = c.reach;
    c.curve.assign(static_cast<std::size_t>(2 * reach + 1), 0);
    c.curve[static_cast<std::size_t>(reach)] = 255;
    for (int k = 1; k <= reach; ++k) {
        const auto v = static_cast<std::int64_t>(
            std::exp(-static_cast<double>(k) * k / twoSigmaSquared) * 255);
        c.curve[static_cast<std::size_t>(reach + k)] = v;
        c.curve[static_cast<std::size_t>(reach - k)] = v;
    }
    c.sums.assign(static_cast<std::size_t>(2 * reach + 1), 0);
    for (int k = -reach; k < reach; ++k)
        c.sums[static_cast<std::size_t>(k + 1 + reach)] = c.CSum(k) + c.At(k);
    c.total = c.CSum(reach);
    return c;
}

namespace {

// min(sum div total, 255) for a sum below 2^31 (or 2^53): its quotient in doubles is exact,
// and vectorises where integer division does not. The quotient is no larger than the sum, so
// it is truncated in the sum's own type: 32-bit sums then stay in 32-bit lanes throughout.
template <class Sum> std::uint8_t Quotient(Sum sum, double total) {
    const auto quotient = static_cast<Sum>(static_cast<double>(sum) / total);
    return static_cast<std::uint8_t>(std::min<Sum>(quotient, 255));
}

// The value-by-value form: for every position, total / 2 plus the window times the curve,
// divided by the total and limited to 255. The sums run a curve value at a time over the
// whole line, so that they go side by side in vector registers.
template <class Sum>
void ConvolveLine(const RunLengthCurve& c, const std::uint8_t* pix, int n, Sum* sums,
                  std::uint8_t* out) {
    std::fill_n(sums, n, static_cast<Sum>(c.total / 2));
    for (int k = 0; k <= 2 * c.reach; ++k) {
        const auto weight = static_cast<Sum>(c.curve[static_cast<std::size_t>(k)]);
        const std::uint8_t* window = pix + k; // pix[i + reach + k'] for k' = k - reach
        for (int i = 0; i < n; ++i) sums[i] += window[i] * weight;
    }
    const auto total = static_cast<double>(c.total);
    for (int i = 0; i < n; ++i) out[i] = Quotient(sums[i], total);
}

// The same sums for every lane of a position at once. The run-by-run form sums a run v times
// the curve values it covers, with the last run cut at CSum(Reach): that is the window times
// every curve value but the outermost. So every lane sums all but the outermost tap, and
// lastWeight[l] is the outermost curve value for a lane of the value-by-value form, 0 for one
// of the run-by-run form.
template <class Sum>
void ConvolveLanes(const RunLengthCurve& c, int n, int lanes, std::ptrdiff_t stride,
                   const std::uint8_t* x, const Sum* lastWeight, Sum* sums, std::uint8_t* y) {
    const auto total = static_cast<double>(c.total);
    auto row = [&](int i, int k) { return x + std::clamp(i + k - c.reach, 0, n - 1) * stride; };
    for (int i = 0; i < n; ++i) {
        std::fill_n(sums, lanes, static_cast<Sum>(c.total / 2));
        for (int k = 0; k < 2 * c.reach; ++k) {
            const auto weight = static_cast<Sum>(c.curve[static_cast<std::size_t>(k)]);
            const std::uint8_t* values = row(i, k);
            for (int l = 0; l < lanes; ++l) sums[l] += values[l] * weight;
        }
        const std::uint8_t* outermost = row(i, 2 * c.reach);
        for (int l = 0; l < lanes; ++l) sums[l] += outermost[l] * lastWeight[l];
        for (int l = 0; l < lanes; ++l) y[i * stride + l] = Quotient(sums[l], total);
    }
}

// ConvolveLanes with each lane's form chosen as RunLengthGaussianLine chooses it.
template <class Sum>
void FilterLanes(const RunLengthCurve& c, int n, int lanes, std::ptrdiff_t stride,
                 const std::uint8_t* x, std::uint8_t* y, std::vector<int>& equal,
                 std::vector<Sum>& sums) {
    equal.assign(static_cast<std::size_t>(lanes), 1);
    for (int i = 0; i + 1 < n; ++i)
        for (int l = 0; l < lanes; ++l) equal[l] += x[i * stride + l] == x[(i + 1) * stride + l];
    sums.resize(2 * static_cast<std::size_t>(lanes));
    Sum* lastWeight = sums.data() + lanes;
    const auto outermost = static_cast<Sum>(c.curve.back());
    for (int l = 0; l < lanes; ++l) lastWeight[l] = equal[l] > 3 * n / 4 ? 0 : outermost;
    ConvolveLanes(c, n, lanes, stride, x, lastWeight, sums.data(), y);
}

// True when the sums of the value-by-value form stay below 2^31: every value 255 under
// every curve value, plus half the total.
bool SumsFitIn32Bits(const RunLengthCurve& c) {
    std::int64_t largest = c.total / 2;
    for (const std::int64_t v : c.curve) largest += 255 * v;
    return largest < (std::int64_t{1} << 31);
}

} // namespace

void RunLengthGaussianLine(const RunLengthCurve& c, std::span<const std::uint8_t> in,
                           std::span<std::uint8_t> out, RunLengthScratch& scratch) {
    const int n = static_cast<int>(in.size());
    const int reach = c.reach;
    if (n == 0 || c.total <= 0) return;
    // The line with its ends repeated `reach` times.
    const int size = n + 2 * reach;
    auto& pix = scratch.padded;
    pix.resize(static_cast<std::size_t>(size));
    for (int q = 0; q < size; ++q)
        pix[q] = in[static_cast<std::size_t>(std::clamp(q - reach, 0, n - 1))];
    // The last value always equals the padding to its right.
    int equalNeighbours = 1;
    for (int j = 0; j + 1 < n; ++j) equalNeighbours += pix[reach + j] == pix[reach + j + 1];

    if (equalNeighbours > 3 * n / 4) {
        // For every position, how many positions from it to the end of its run of equal
        // values (itself included).
        auto& runs = scratch.runs;
        runs.resize(static_cast<std::size_t>(size));
        for (int q = size - 1; q >= 0; --q)
            runs[q] = q + 1 < size && pix[q + 1] == pix[q] ? runs[q + 1] + 1 : 1;
        for (int i = 0; i < n; ++i) {
            std::int64_t val = c.total / 2, s = 0;
            for (int o = -reach;;) {
                const int at = i + reach + o;
                const std::int64_t v = pix[at];
                const int e = o + runs[at];
                if (e > reach) {
                    val += v * (c.CSum(reach) - s);
                    break;
                }
                val += v * (c.CSum(e) - s);
                s = c.CSum(e);
                o = e;
            }
            out[i] = static_cast<std::uint8_t>(std::min<std::int64_t>(val / c.total, 255));
        }
        return;
    }
    if (SumsFitIn32Bits(c)) {
        scratch.sums32.resize(static_cast<std::size_t>(n));
        ConvolveLine(c, pix.data(), n, scratch.sums32.data(), out.data());
    } else {
        scratch.sums64.resize(static_cast<std::size_t>(n));
        ConvolveLine(c, pix.data(), n, scratch.sums64.data(), out.data());
    }
}

void RunLengthGaussianLanes(const RunLengthCurve& c, int n, int lanes, std::ptrdiff_t stride,
                            const std::uint8_t* x, std::uint8_t* y, RunLengthScratch& scratch) {
    if (n == 0) return;
    if (c.total <= 0) {
        for (int i = 0; i < n; ++i) std::copy_n(x + i * stride, lanes, y + i * stride);
        return;
    }
    if (SumsFitIn32Bits(c))
        FilterLanes(c, n, lanes, stride, x, y, scratch.equalNeighbours, scratch.sums32);
    else
        FilterLanes(c, n, lanes, stride, x, y, scratch.equalNeighbours, scratch.sums64);
}

} // namespace ornell
