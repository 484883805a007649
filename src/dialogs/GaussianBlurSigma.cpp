#include "dialogs/GaussianBlurSigma.h"

#include "raster/Parallel.h"
#include "raster/Rounding.h"

#include <algorithm>
#include <cmath>

namespace ornell {
namespace {

constexpr int kReach = 100;
constexpr int kColumnBlock = 16;

// Per channel: the line with its mirrored margins, and the sums of the output pixels.
struct LineScratch {
    std::vector<double> in[4];
    std::vector<double> sums[4];
};

// sums[i] += w × source[i]: the inner loop, which the compiler vectorises.
void AddWeighted(double* __restrict sums, const double* __restrict source, double w, int count) {
    for (int i = 0; i < count; ++i) sums[i] += w * source[i];
}

// One line of `count` pixels filtered in place. Each output's sum takes its
// terms in the order c = −h..h, as the plain formula does; taking c in the outer loop lets
// the compiler run many outputs at once without changing a bit.
void BlurLine(Color32* line, int count, const std::vector<double>& kernel, LineScratch& scratch) {
    // A line of one colour keeps it (the weights sum to 1): most of a feathered mask is.
    bool flat = true;
    for (int i = 1; i < count && flat; ++i) flat = line[i] == line[0];
    if (flat) return;
    const int h = static_cast<int>(kernel.size() / 2);
    const std::size_t padded = static_cast<std::size_t>(count + 2 * h);
    for (int channel = 0; channel < 4; ++channel) {
        scratch.in[channel].resize(padded);
        scratch.sums[channel].assign(static_cast<std::size_t>(count), 0.0);
    }
    for (int k = 0; k < count + 2 * h; ++k) {
        const Color32 p = line[MirroredIndex(k - h, count)];
        for (int channel = 0; channel < 4; ++channel)
            scratch.in[channel][k] = static_cast<double>((p >> (8 * channel)) & 0xFF);
    }
    for (int channel = 0; channel < 4; ++channel) {
        double* sums = scratch.sums[channel].data();
        for (int c = -h; c <= h; ++c) {
            const double w = kernel[c + h];
            // p[i − c] sits at in[i − c + h].
            AddWeighted(sums, scratch.in[channel].data() + (h - c), w, count);
        }
    }
    for (int i = 0; i < count; ++i) {
        Color32 result = 0;
        for (int channel = 0; channel < 4; ++channel)
            result |= static_cast<Color32>(std::clamp(RoundToInt(scratch.sums[channel][i]), 0, 255))
                      << (8 * channel);
        line[i] = result;
    }
}

} // namespace

int MirroredIndex(int index, int count) {
    if (count <= 1) return 0;
    // Mirroring without repeating the edge repeats with period 2 (count − 1).
    const long long period = 2LL * (count - 1);
    long long i = std::llabs(static_cast<long long>(index)) % period;
    if (i >= count) i = period - i;
    return static_cast<int>(i);
}

std::vector<double> GaussianSigmaKernel(double sigma) {
    if (!(sigma > 0)) return {};
    std::vector<double> weights(2 * kReach + 1);
    double sum = 0;
    for (int i = -kReach; i <= kReach; ++i) {
        const double x = i / sigma;
        weights[i + kReach] = std::exp(-(x * x) / 2);
        sum += weights[i + kReach];
    }
    for (double& w : weights) w /= sum;
    // The tails are dropped from the outside in; h ends one below the last offset added.
    int h = kReach;
    double tail = 0;
    while (tail < 1.0 / 510 && h > 1) {
        tail += 2 * weights[h + kReach];
        --h;
    }
    std::vector<double> kernel(weights.begin() + (kReach - h), weights.begin() + (kReach + h + 1));
    double kept = 0;
    for (const double w : kernel) kept += w;
    for (double& w : kernel) w /= kept;
    return kernel;
}

void GaussianBlurSigma(Bitmap32& bitmap, double sigma) {
    const std::vector<double> kernel = GaussianSigmaKernel(sigma);
    if (kernel.empty() || bitmap.Empty()) return;
    const int width = bitmap.Width();
    const int height = bitmap.Height();
    ParallelRows(height, [&](int first, int last) {
        LineScratch scratch;
        for (int y = first; y < last; ++y) BlurLine(bitmap.ScanLine(y), width, kernel, scratch);
    });
    // Columns a block at a time, copied out row by row so that memory is read in order.
    const int blocks = (width + kColumnBlock - 1) / kColumnBlock;
    ParallelFor(
        blocks,
        [&](int firstBlock, int lastBlock) {
            LineScratch scratch;
            std::vector<Color32> columns(static_cast<std::size_t>(height) * kColumnBlock);
            for (int block = firstBlock; block < lastBlock; ++block) {
                const int left = block * kColumnBlock;
                const int count = std::min(kColumnBlock, width - left);
                const auto column = [&](int x) {
                    return columns.data() + static_cast<std::size_t>(x) * height;
                };
                for (int y = 0; y < height; ++y)
                    for (int x = 0; x < count; ++x) column(x)[y] = bitmap.ScanLine(y)[left + x];
                for (int x = 0; x < count; ++x) BlurLine(column(x), height, kernel, scratch);
                for (int y = 0; y < height; ++y)
                    for (int x = 0; x < count; ++x) bitmap.ScanLine(y)[left + x] = column(x)[y];
            }
        },
        1);
}

} // namespace ornell
