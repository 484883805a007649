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
    std::array<std::array<std::uint8_t, 256>, 256> Multiplied{}, Divided{};

    ScaleTables() {
        for (int a = 0; a < 256; ++a)
            for (int v = 0; v < 256; ++v) {
                Multiplied[a][v] = static_cast<std::uint8_t>(std::nearbyint(v * (a / 255.0)));
                // The factor first, then the product.
                const double factor = 255.0 / a;
                Divided[a][v] =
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

TColor32 ScaleColour(TColor32 c, const std::array<std::array<std::uint8_t, 256>, 256>& table) {
    const auto& row = table[static_cast<std::size_t>(AlphaComponent(c))];
    return (c & 0xFF000000u) | (static_cast<TColor32>(row[RedComponent(c)]) << 16) |
           (static_cast<TColor32>(row[GreenComponent(c)]) << 8) | row[BlueComponent(c)];
}

// Writes the transpose of `source` into `target` (sized height x width). Tiles of 32 x 32
// pixels keep both sides in the cache.
void Transpose(const TBitmap32& source, TBitmap32& target) {
    constexpr int kTile = 32;
    const int w = source.Width(), h = source.Height();
    target.SetSize(h, w);
    ParallelFor((h + kTile - 1) / kTile,
                [&](int firstTile, int lastTile) {
                    for (int y0 = firstTile * kTile; y0 < std::min(lastTile * kTile, h);
                         y0 += kTile)
                        for (int x0 = 0; x0 < w; x0 += kTile)
                            for (int x = x0; x < std::min(x0 + kTile, w); ++x) {
                                TColor32* out = target.ScanLine(x);
                                for (int y = y0; y < std::min(y0 + kTile, h); ++y)
                                    out[y] = source.ScanLine(y)[x];
                            }
                },
                1);
}

constexpr int kBlockPixels = kRecursiveLanes / 4;
// Longer rows are filtered one by one, so the scratch of a block stays small.
constexpr int kLongestBlockRow = 1 << 16;

// The recursive filter over blocks of neighbouring rows, their four channels side by side.
void RecursiveRowsInBlocks(TBitmap32& bitmap, const TRecursiveGaussianConstants& c) {
    const int n = bitmap.Width(), count = bitmap.Height();
    const int blocks = (count + kBlockPixels - 1) / kBlockPixels;
    const auto size = static_cast<std::size_t>(n) * kBlockPixels;
    ParallelFor(
        blocks,
        [&](int firstBlock, int lastBlock) {
            // Position i of the block's rows: kBlockPixels premultiplied pixels, one from
            // each row, in the bitmap's byte order.
            std::vector<TColor32> x(size, 0), y(size);
            std::vector<double> p(size * 4);
            for (int block = firstBlock; block < lastBlock; ++block) {
                const int first = block * kBlockPixels;
                const int pixels = std::min(kBlockPixels, count - first);
                for (int j = 0; j < pixels; ++j) {
                    const TColor32* row = bitmap.ScanLine(first + j);
                    for (int i = 0; i < n; ++i)
                        x[static_cast<std::size_t>(i) * kBlockPixels + j] = Premultiply(row[i]);
                }
                RecursiveGaussianLanes(c, n, reinterpret_cast<const std::uint8_t*>(x.data()),
                                       p.data(), reinterpret_cast<std::uint8_t*>(y.data()));
                for (int j = 0; j < pixels; ++j) {
                    TColor32* row = bitmap.ScanLine(first + j);
                    for (int i = 0; i < n; ++i)
                        row[i] = Unpremultiply(y[static_cast<std::size_t>(i) * kBlockPixels + j]);
                }
            }
        },
        1);
}

// Every row on its own, channel by channel: filter(values) filters one channel in place.
template <class MakeFilter> void RowByRow(TBitmap32& bitmap, MakeFilter makeFilter) {
    const int n = bitmap.Width();
    ParallelRows(bitmap.Height(), [&](int firstRow, int lastRow) {
        auto filter = makeFilter();
        std::array<std::vector<std::uint8_t>, 4> channels;
        for (auto& ch : channels) ch.resize(static_cast<std::size_t>(n));
        for (int y = firstRow; y < lastRow; ++y) {
            TColor32* row = bitmap.ScanLine(y);
            for (int i = 0; i < n; ++i) {
                const TColor32 v = Premultiply(row[i]);
                for (int ch = 0; ch < 4; ++ch) channels[ch][i] = (v >> (8 * ch)) & 0xFF;
            }
            for (auto& ch : channels) filter(ch);
            for (int i = 0; i < n; ++i)
                row[i] = Unpremultiply(
                    Color32(channels[2][i], channels[1][i], channels[0][i], channels[3][i]));
        }
    });
}

// Blurs every row: premultiplied before, divided back after.
void RowPass(TBitmap32& bitmap, double radius, bool recursive) {
    const double sigma = GaussianSigma(radius);
    if (recursive) {
        const TRecursiveGaussianConstants c = RecursiveGaussianConstants(sigma);
        if (bitmap.Width() <= kLongestBlockRow) {
            RecursiveRowsInBlocks(bitmap, c);
            return;
        }
        RowByRow(bitmap, [&] {
            return [&](std::vector<std::uint8_t>& v) { RecursiveGaussianLine(c, v, v); };
        });
        return;
    }
    const TRunLengthCurve curve = RunLengthCurve(sigma);
    RowByRow(bitmap, [&] {
        return [&curve, scratch = TRunLengthScratch()](std::vector<std::uint8_t>& v) mutable {
            RunLengthGaussianLine(curve, v, v, scratch);
        };
    });
}

// Blurs every column, as rows of the transposed picture: walking down a column touches a
// new cache line at every step.
void ColumnPass(TBitmap32& bitmap, double radius, bool recursive) {
    TBitmap32 transposed;
    Transpose(bitmap, transposed);
    RowPass(transposed, radius, recursive);
    Transpose(transposed, bitmap);
}

} // namespace

TColor32 Premultiply(TColor32 c) {
    if (c >= 0xFF000000u) return c;
    return ScaleColour(c, Scales().Multiplied);
}

TColor32 Unpremultiply(TColor32 c) {
    if (c >= 0xFF000000u || c < 0x01000000u) return c;
    return ScaleColour(c, Scales().Divided);
}

void TgmGimpGaussianBlur::Execute(TBitmap32& bitmap) const {
    if (bitmap.Empty()) return;
    const bool recursive =
        Method == TMethod::Recursive && HorizontalRadius > 1 && VerticalRadius > 1;
    if (VerticalRadius > 0) ColumnPass(bitmap, VerticalRadius, recursive);
    if (HorizontalRadius > 0) RowPass(bitmap, HorizontalRadius, recursive);
}

} // namespace ornell
