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

void RunLengthGaussianLine(const RunLengthCurve& c, std::span<const std::uint8_t> in,
                           std::span<std::uint8_t> out, RunLengthScratch& scratch) {
    const int n = static_cast<int>(in.size());
    const int reach = c.reach;
    if (n == 0 || c.total <= 0) return;
    // The line with its ends repeated `reach` times, and for every position how many
    // positions from it to the end of its run of equal values (itself included).
    const int size = n + 2 * reach;
    auto& pix = scratch.padded;
    auto& runs = scratch.runs;
    pix.resize(static_cast<std::size_t>(size));
    runs.resize(static_cast<std::size_t>(size));
    for (int q = size - 1; q >= 0; --q) {
        pix[q] = in[static_cast<std::size_t>(std::clamp(q - reach, 0, n - 1))];
        runs[q] = q + 1 < size && pix[q + 1] == pix[q] ? runs[q + 1] + 1 : 1;
    }
    // The last value always equals the padding to its right.
    int equalNeighbours = 1;
    for (int j = 0; j + 1 < n; ++j) equalNeighbours += pix[reach + j] == pix[reach + j + 1];

    if (equalNeighbours > 3 * n / 4) {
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
    for (int i = 0; i < n; ++i) {
        std::int64_t val = c.total / 2;
        const std::uint8_t* window = pix.data() + i; // pix[i + reach + k] for k = -reach ..
        for (int k = 0; k <= 2 * reach; ++k)
            val += window[k] * c.curve[static_cast<std::size_t>(k)];
        out[i] = static_cast<std::uint8_t>(std::min<std::int64_t>(val / c.total, 255));
    }
}

} // namespace ornell
