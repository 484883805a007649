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

// The lines of a picture along one axis: its columns (each running down) or its rows.
class TLines {
public:
    TLines(TBitmap32& bitmap, bool columns)
        : FBitmap(bitmap)
        , FColumns(columns) {}
    int Count() const { return FColumns ? FBitmap.Width() : FBitmap.Height(); }
    int Length() const { return FColumns ? FBitmap.Height() : FBitmap.Width(); }
    TColor32& At(int line, int i) {
        return FColumns ? FBitmap.ScanLine(i)[line] : FBitmap.ScanLine(line)[i];
    }

private:
    TBitmap32& FBitmap;
    bool FColumns;
};

constexpr int kBlockPixels = kRecursiveLanes / 4;
// Longer lines are filtered one by one, so the scratch of a block stays small.
constexpr int kLongestBlockLine = 1 << 16;

// The recursive filter over blocks of neighbouring lines, their four channels side by side.
void RecursivePassInBlocks(TLines lines, const TRecursiveGaussianConstants& c) {
    const int n = lines.Length(), count = lines.Count();
    const int blocks = (count + kBlockPixels - 1) / kBlockPixels;
    const auto size = static_cast<std::size_t>(n) * kRecursiveLanes;
    ParallelFor(
        blocks,
        [&](int firstBlock, int lastBlock) {
            std::vector<float> x(size, 0.0f);
            std::vector<double> p(size);
            std::vector<std::uint8_t> y(size);
            for (int block = firstBlock; block < lastBlock; ++block) {
                const int first = block * kBlockPixels;
                const int pixels = std::min(kBlockPixels, count - first);
                for (int i = 0; i < n; ++i)
                    for (int j = 0; j < pixels; ++j) {
                        const TColor32 v = Premultiply(lines.At(first + j, i));
                        float* lane = &x[static_cast<std::size_t>(i) * kRecursiveLanes + 4 * j];
                        for (int ch = 0; ch < 4; ++ch)
                            lane[ch] = static_cast<float>((v >> (8 * ch)) & 0xFF);
                    }
                RecursiveGaussianLanes(c, n, x.data(), p.data(), y.data());
                for (int i = 0; i < n; ++i)
                    for (int j = 0; j < pixels; ++j) {
                        const std::uint8_t* lane =
                            &y[static_cast<std::size_t>(i) * kRecursiveLanes + 4 * j];
                        lines.At(first + j, i) =
                            Unpremultiply(Color32(lane[2], lane[1], lane[0], lane[3]));
                    }
            }
        },
        1);
}

// Every line on its own, channel by channel: filter(values) filters one channel in place.
template <class MakeFilter> void PassLineByLine(TLines lines, MakeFilter makeFilter) {
    const int n = lines.Length();
    ParallelFor(lines.Count(), [&](int firstLine, int lastLine) {
        auto filter = makeFilter();
        std::array<std::vector<std::uint8_t>, 4> channels;
        for (auto& ch : channels) ch.resize(static_cast<std::size_t>(n));
        for (int line = firstLine; line < lastLine; ++line) {
            for (int i = 0; i < n; ++i) {
                const TColor32 v = Premultiply(lines.At(line, i));
                for (int ch = 0; ch < 4; ++ch) channels[ch][i] = (v >> (8 * ch)) & 0xFF;
            }
            for (auto& ch : channels) filter(ch);
            for (int i = 0; i < n; ++i)
                lines.At(line, i) = Unpremultiply(
                    Color32(channels[2][i], channels[1][i], channels[0][i], channels[3][i]));
        }
    });
}

void Pass(TBitmap32& bitmap, bool columns, double radius, bool recursive) {
    const TLines lines(bitmap, columns);
    const double sigma = GaussianSigma(radius);
    if (recursive) {
        const TRecursiveGaussianConstants c = RecursiveGaussianConstants(sigma);
        if (lines.Length() <= kLongestBlockLine) {
            RecursivePassInBlocks(lines, c);
            return;
        }
        PassLineByLine(lines, [&] {
            return [&](std::vector<std::uint8_t>& v) { RecursiveGaussianLine(c, v, v); };
        });
        return;
    }
    const TRunLengthCurve curve = RunLengthCurve(sigma);
    PassLineByLine(lines, [&] {
        return [&curve, scratch = TRunLengthScratch()](std::vector<std::uint8_t>& v) mutable {
            RunLengthGaussianLine(curve, v, v, scratch);
        };
    });
}

} // namespace

TColor32 Premultiply(TColor32 c) {
    return ScaleColour(c, Scales().Multiplied);
}

TColor32 Unpremultiply(TColor32 c) {
    return ScaleColour(c, Scales().Divided);
}

void TgmGimpGaussianBlur::Execute(TBitmap32& bitmap) const {
    if (bitmap.Empty()) return;
    const bool recursive =
        Method == TMethod::Recursive && HorizontalRadius > 1 && VerticalRadius > 1;
    if (VerticalRadius > 0) Pass(bitmap, true, VerticalRadius, recursive);
    if (HorizontalRadius > 0) Pass(bitmap, false, HorizontalRadius, recursive);
}

} // namespace ornell
