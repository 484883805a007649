/*
 * Blurs a bitmap with a separable kernel in two passes. Each pass filters rows and writes them
 * transposed, so the second pass filters the original columns and turns the result upright again.
 * Edges are padded by mirroring.
 */
#include "dialogs/SkinPolishGaussian.h"

#include "raster/Parallel.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace ornell {
namespace {

// Floor for the radius: it keeps half at least 1 and σ above zero.
constexpr float kSmallestRadius = 0.01f;

// One pass: every row of `source` filtered and written as a column of `dest` (transposed),
// so that the second pass walks the columns along memory too.
void FilterRowsTransposed(const Bitmap32& source, Bitmap32& dest,
                          const std::vector<float>& kernel) {
    const int width = source.Width();
    const int half = static_cast<int>(kernel.size()) / 2;
    dest.SetSize(source.Height(), width);
    ParallelRows(source.Height(), [&](int first, int last) {
        // Each worker owns its padded copy of one row, held as floats in blue, green, red, alpha
        // order; entry p holds source pixel p − half. Example: width 4 with half 2 reads pixels 2,
        // 1, 0, 1, 2, 3, 2, 1.
        std::vector<std::array<float, 4>> padded(static_cast<std::size_t>(width + 2 * half));
        for (int y = first; y < last; ++y) {
            const Color32* row = source.ScanLine(y);
            for (int p = 0; p < width + 2 * half; ++p) {
                const Color32 c = row[MirrorIndex(p - half, width)];
                padded[static_cast<std::size_t>(p)] = {
                    static_cast<float>(BlueComponent(c)), static_cast<float>(GreenComponent(c)),
                    static_cast<float>(RedComponent(c)), static_cast<float>(AlphaComponent(c))};
            }
            for (int x = 0; x < width; ++x) {
                std::array<float, 4> sum{};
                for (int j = 0; j <= 2 * half; ++j) {
                    const float w = kernel[static_cast<std::size_t>(j)];
                    if (w == 0) continue;
                    const auto& c = padded[static_cast<std::size_t>(x + j)];
                    for (int k = 0; k < 4; ++k) sum[k] += w * c[k];
                }
                int channel[4];
                for (int k = 0; k < 4; ++k)
                    channel[k] = Clamp255(static_cast<int>(std::nearbyint(sum[k])));
                // Row y of the source becomes column y of dest; channel[2] is red, put back in
                // Rgba order.
                dest.SetPixel(y, x, Rgba(channel[2], channel[1], channel[0], channel[3]));
            }
        }
    });
}

} // namespace

std::vector<float> SkinPolishKernel(float radius) {
    radius = std::max(radius, kSmallestRadius);
    const int half = static_cast<int>(std::ceil(radius));
    const float sigma = radius / 3;
    std::vector<float> weights;
    weights.reserve(static_cast<std::size_t>(2 * half + 1));
    float sum = 0;
    for (int h = -half; h <= half; ++h) {
        const float h2 = static_cast<float>(h * h);
        // Weights beyond the radius are zero, and the constant factor cancels in the
        // normalisation. Example: r = 1 gives σ = 1/3 and raw weights e^−4.5, 1, e^−4.5, so about
        // 0.011, 0.978, 0.011. r = 0.01 gives 0, 1, 0, which leaves the picture unchanged.
        const float w = h2 > radius * radius ? 0.0f
                                             : std::exp(-h2 / (2 * sigma * sigma)) /
                                                   std::sqrt(2 * std::numbers::pi_v<float> * sigma);
        weights.push_back(w);
        sum += w;
    }
    for (float& w : weights) w /= sum;
    return weights;
}

int MirrorIndex(int e, int length) {
    if (e >= 0 && e < length) return e;
    if (length <= 1) return 0;
    // Example with length 4: the period is 6, so −1 reads 1, 4 reads 2 and 7 reads 1.
    const int period = 2 * (length - 1);
    e = std::abs(e) % period;
    return e < length ? e : period - e;
}

bool SkinPolishFilter(const Bitmap32& source, Bitmap32& dest, const std::vector<float>& kernel) {
    if (source.Empty() || kernel.size() % 2 == 0) return false;
    Bitmap32 transposed;
    FilterRowsTransposed(source, transposed, kernel);
    // These are read before the second pass writes dest, which may be the source itself.
    const DrawMode mode = source.drawMode;
    const std::uint8_t masterAlpha = source.masterAlpha;
    FilterRowsTransposed(transposed, dest, kernel);
    dest.drawMode = mode;
    dest.masterAlpha = masterAlpha;
    return true;
}

} // namespace ornell
