#include "raster/GaussianBlur.h"

#include "raster/Parallel.h"
#include "raster/RecursiveGaussian.h"
#include "raster/RunLengthGaussian.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

namespace ornell {

namespace {

// Premultiplied and divided-back channel values by [alpha][value].
struct ScaleTables {
    std::array<std::array<std::uint8_t, 256>, 256> multiplied{}, divided{};

    ScaleTables() {
        for (int a = 0; a < 256; ++a)
            for (int v = 0; v < 256; ++v) {
                multiplied[a][v] = static_cast<std::uint8_t>(std::nearbyint(v * (a / 255.0)));
                // The factor first, then the product.
                const double factor = 255.0 / a;
                divided[a][v] =
                    a == 0 || a == 255
                        ? static_cast<std::uint8_t>(v)
                        : static_cast<std::uint8_t>(std::min(std::nearbyint(v * factor), 255.0));
            }
    }
};

const ScaleTables& Scales() {
    static const ScaleTables tables;
    return tables;
}

Color32 ScaleColour(Color32 c, const std::array<std::array<std::uint8_t, 256>, 256>& table) {
    const auto& row = table[static_cast<std::size_t>(AlphaComponent(c))];
    return (c & 0xFF000000u) | (static_cast<Color32>(row[RedComponent(c)]) << 16) |
           (static_cast<Color32>(row[GreenComponent(c)]) << 8) | row[BlueComponent(c)];
}

// The lines of a picture along one axis: its columns (each running down) or its rows.
// Position i of line k is Bits[k * LineStep + i * Step].
struct Lines {
    Lines(Bitmap32& bitmap, bool columns)
        : bits(bitmap.Bits())
        , lineStep(columns ? 1 : bitmap.Width())
        , step(columns ? bitmap.Width() : 1)
        , count(columns ? bitmap.Width() : bitmap.Height())
        , length(columns ? bitmap.Height() : bitmap.Width()) {}

    Color32* Line(int k) const { return bits + k * lineStep; }
    Color32& At(int k, int i) const { return Line(k)[i * step]; }

    Color32* bits;
    std::ptrdiff_t lineStep, step;
    int count, length;
};

constexpr int kBlockPixels = kRecursiveLanes / 4;
// Longer lines are filtered one by one, so the scratch of a block stays small.
constexpr int kLongestBlockLine = 1 << 16;
// Columns are read and written four blocks at a time: each row then gives four neighbouring
// cache lines of one page instead of one.
constexpr int kColumnBlocks = 4;
constexpr int kPrefetchAhead = 24;
// Rows are gathered a stretch of positions at a time, so the block's part stays in the
// first-level cache.
constexpr int kStretch = 128;

bool AllOpaque(const Color32* p, int count) {
    Color32 all = 0xFFFFFFFF;
    for (int j = 0; j < count; ++j) all &= p[j];
    return all >= 0xFF000000u;
}

// Blocks of kBlockPixels lines from line `first` on, `pixels` lines in all: position i of
// line first + j is x[(j / kBlockPixels) * size + i * kBlockPixels + j % kBlockPixels],
// premultiplied, size being one block's length * kBlockPixels.
[[gnu::noinline]] void LoadBlocks(const Lines& lines, int first, int pixels, Color32* x) {
    const int n = lines.length;
    const std::size_t size = static_cast<std::size_t>(n) * kBlockPixels;
    if (lines.step == 1) { // rows (one block): one pixel from each row, a stretch at a time
        for (int i0 = 0; i0 < n; i0 += kStretch)
            for (int j = 0; j < pixels; ++j) {
                const Color32* row = lines.Line(first + j);
                for (int i = i0; i < std::min(i0 + kStretch, n); ++i)
                    x[i * kBlockPixels + j] = Premultiply(row[i]);
            }
        return;
    }
    // Columns: the blocks' pixels lie side by side in each row, but every row is far from the
    // last one, so the next rows are asked for early.
    for (int i = 0; i < n; ++i) {
        const Color32* src = lines.Line(first) + i * lines.step;
        if (i + kPrefetchAhead < n)
            for (int j = 0; j < pixels; j += 16)
                __builtin_prefetch(src + j + kPrefetchAhead * lines.step);
        for (int j0 = 0; j0 < pixels; j0 += kBlockPixels) {
            const int count = std::min(kBlockPixels, pixels - j0);
            Color32* xi = x + (j0 / kBlockPixels) * size + i * kBlockPixels;
            if (AllOpaque(src + j0, count))
                std::copy_n(src + j0, count, xi);
            else
                for (int j = 0; j < count; ++j) xi[j] = Premultiply(src[j0 + j]);
        }
    }
}

// The other way: the blocks' values divided back into the lines.
[[gnu::noinline]] void StoreBlocks(const Lines& lines, int first, int pixels, const Color32* y) {
    const int n = lines.length;
    const std::size_t size = static_cast<std::size_t>(n) * kBlockPixels;
    if (lines.step == 1) {
        for (int i0 = 0; i0 < n; i0 += kStretch)
            for (int j = 0; j < pixels; ++j) {
                Color32* row = lines.Line(first + j);
                for (int i = i0; i < std::min(i0 + kStretch, n); ++i)
                    row[i] = Unpremultiply(y[i * kBlockPixels + j]);
            }
        return;
    }
    for (int i = 0; i < n; ++i) {
        Color32* dst = lines.Line(first) + i * lines.step;
        if (i + kPrefetchAhead < n)
            for (int j = 0; j < pixels; j += 16)
                __builtin_prefetch(dst + j + kPrefetchAhead * lines.step, 1);
        for (int j0 = 0; j0 < pixels; j0 += kBlockPixels) {
            const int count = std::min(kBlockPixels, pixels - j0);
            const Color32* yi = y + (j0 / kBlockPixels) * size + i * kBlockPixels;
            if (AllOpaque(yi, count))
                std::copy_n(yi, count, dst + j0);
            else
                for (int j = 0; j < count; ++j) dst[j0 + j] = Unpremultiply(yi[j]);
        }
    }
}

// The recursive filter over blocks of neighbouring lines, their four channels side by side.
void RecursivePassInBlocks(const Lines& lines, const RecursiveGaussianConstants& c) {
    const int n = lines.length, count = lines.count;
    const int perGroup = lines.step == 1 ? 1 : kColumnBlocks;
    const int groupPixels = perGroup * kBlockPixels;
    const int groups = (count + groupPixels - 1) / groupPixels;
    const auto size = static_cast<std::size_t>(n) * kBlockPixels;
    ParallelFor(
        groups,
        [&](int firstGroup, int lastGroup) {
            // Position i of a block's lines: kBlockPixels premultiplied pixels, one from
            // each line, in the bitmap's byte order.
            std::vector<Color32> x(size * perGroup, 0), y(size * perGroup);
            std::vector<double> p(size * 4);
            for (int group = firstGroup; group < lastGroup; ++group) {
                const int first = group * groupPixels;
                const int pixels = std::min(groupPixels, count - first);
                LoadBlocks(lines, first, pixels, x.data());
                for (int b = 0; b * kBlockPixels < pixels; ++b)
                    RecursiveGaussianLanes(
                        c, n, reinterpret_cast<const std::uint8_t*>(x.data() + b * size), p.data(),
                        reinterpret_cast<std::uint8_t*>(y.data() + b * size));
                StoreBlocks(lines, first, pixels, y.data());
            }
        },
        1);
}

// Every line on its own, channel by channel: filter(values) filters one channel in place.
template <class MakeFilter> void PassLineByLine(Lines lines, MakeFilter makeFilter) {
    const int n = lines.length;
    ParallelFor(lines.count, [&](int firstLine, int lastLine) {
        auto filter = makeFilter();
        std::array<std::vector<std::uint8_t>, 4> channels;
        for (auto& ch : channels) ch.resize(static_cast<std::size_t>(n));
        for (int line = firstLine; line < lastLine; ++line) {
            for (int i = 0; i < n; ++i) {
                const Color32 v = Premultiply(lines.At(line, i));
                for (int ch = 0; ch < 4; ++ch) channels[ch][i] = (v >> (8 * ch)) & 0xFF;
            }
            for (auto& ch : channels) filter(ch);
            for (int i = 0; i < n; ++i)
                lines.At(line, i) = Unpremultiply(
                    Rgba(channels[2][i], channels[1][i], channels[0][i], channels[3][i]));
        }
    });
}

void Pass(Bitmap32& bitmap, bool columns, double radius, bool recursive) {
    const Lines lines(bitmap, columns);
    const double sigma = GaussianSigma(radius);
    if (recursive) {
        const RecursiveGaussianConstants c = MakeRecursiveGaussianConstants(sigma);
        if (lines.length <= kLongestBlockLine) {
            RecursivePassInBlocks(lines, c);
            return;
        }
        PassLineByLine(lines, [&] {
            return [&](std::vector<std::uint8_t>& v) { RecursiveGaussianLine(c, v, v); };
        });
        return;
    }
    const RunLengthCurve curve = MakeRunLengthCurve(sigma);
    PassLineByLine(lines, [&] {
        return [&curve, scratch = RunLengthScratch()](std::vector<std::uint8_t>& v) mutable {
            RunLengthGaussianLine(curve, v, v, scratch);
        };
    });
}

} // namespace

Color32 Premultiply(Color32 c) {
    if (c >= 0xFF000000u) return c;
    return ScaleColour(c, Scales().multiplied);
}

Color32 Unpremultiply(Color32 c) {
    if (c >= 0xFF000000u || c < 0x01000000u) return c;
    return ScaleColour(c, Scales().divided);
}

void GaussianBlurFilter::Execute(Bitmap32& bitmap) const {
    if (bitmap.Empty()) return;
    const bool recursive =
        method == Method::Recursive && horizontalRadius > 1 && verticalRadius > 1;
    if (verticalRadius > 0) Pass(bitmap, true, verticalRadius, recursive);
    if (horizontalRadius > 0) Pass(bitmap, false, horizontalRadius, recursive);
}

void GaussianBlur(Bitmap32& bitmap, double horizontalRadius, double verticalRadius,
                  GaussianBlurFilter::Method method) {
    GaussianBlurFilter blur;
    blur.horizontalRadius = horizontalRadius;
    blur.verticalRadius = verticalRadius;
    blur.method = method;
    blur.Execute(bitmap);
}

} // namespace ornell
