#include "raster/GaussianBlur.h"

#include "raster/Parallel.h"
#include "raster/RecursiveGaussian.h"
#include "raster/RunLengthGaussian.h"
#include "raster/Transpose8x8.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <cmath>
#include <cstring>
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

// A block: kBlockPixels neighbouring lines side by side. Position i of a block holds their
// blue values, then their green, red and alpha values, so that the colour lanes come first
// and an opaque block can leave its alpha lanes out of the filter.
constexpr int kBlockPixels = 8;
constexpr int kBlockStride = 4 * kBlockPixels;
constexpr int kColourLanes = 3 * kBlockPixels;
// Columns are read and written eight blocks at a time: each row then gives four neighbouring
// cache lines of one page instead of half of one.
constexpr int kColumnBlocks = 8;
constexpr int kPrefetchAhead = 64;

// Eight pixels, and the shuffles of their bytes between memory order (blue, green, red, alpha
// of each pixel in turn) and block order (the eight blues, then the greens, reds, alphas).
using Bytes32 = std::uint8_t __attribute__((vector_size(32)));

[[gnu::always_inline]] inline void ToBlockOrder(const Pixels8& pixels, std::uint8_t* block) {
    const auto v = __builtin_bit_cast(Bytes32, pixels);
    const Bytes32 w =
        __builtin_shufflevector(v, v, 0, 4, 8, 12, 16, 20, 24, 28, 1, 5, 9, 13, 17, 21, 25, 29, 2,
                                6, 10, 14, 18, 22, 26, 30, 3, 7, 11, 15, 19, 23, 27, 31);
    std::memcpy(block, &w, sizeof w);
}

[[gnu::always_inline]] inline void FromBlockOrder(const std::uint8_t* block, Pixels8& pixels) {
    Bytes32 v;
    std::memcpy(&v, block, sizeof v);
    const Bytes32 w =
        __builtin_shufflevector(v, v, 0, 8, 16, 24, 1, 9, 17, 25, 2, 10, 18, 26, 3, 11, 19, 27, 4,
                                12, 20, 28, 5, 13, 21, 29, 6, 14, 22, 30, 7, 15, 23, 31);
    pixels = __builtin_bit_cast(Pixels8, w);
}

// v := line[j * step] for j < pixels, the rest 0. Whole blocks go straight into the vector.
[[gnu::always_inline]] inline void Gather(const Color32* line, std::ptrdiff_t step, int pixels,
                                          Pixels8& v) {
    if (pixels == kBlockPixels && step == 1) {
        std::memcpy(&v, line, sizeof v);
    } else if (pixels == kBlockPixels) {
        v = Pixels8{line[0],        line[step],     line[2 * step], line[3 * step],
                    line[4 * step], line[5 * step], line[6 * step], line[7 * step]};
    } else {
        v = Pixels8{};
        for (int j = 0; j < pixels; ++j) v[j] = line[j * step];
    }
}

// The first `pixels` of v all ANDed together; a whole block in the vector registers.
[[gnu::always_inline]] inline Color32 AllOf(const Pixels8& v, int pixels) {
    if (pixels == kBlockPixels) {
        Pixels8 a = v & __builtin_shufflevector(v, v, 4, 5, 6, 7, 0, 1, 2, 3);
        a &= __builtin_shufflevector(a, a, 2, 3, 0, 1, 6, 7, 4, 5);
        a &= __builtin_shufflevector(a, a, 1, 0, 3, 2, 5, 4, 7, 6);
        return a[0];
    }
    Color32 all = 0xFFFFFFFF;
    for (int j = 0; j < pixels; ++j) all &= v[j];
    return all;
}

// Calls visit(i, block, pixels) for every position i of every block of the lines first ..
// first + count - 1, pixels pointing at the block's first line at position i, and the
// number of lines of the block. Columns go row by row, asking early for the rows ahead since
// every row is far from the last one.
template <class Visit>
[[gnu::always_inline]] inline void VisitGroup(const Lines& lines, int first, int count,
                                              Visit visit) {
    for (int i = 0; i < lines.length; ++i) {
        Color32* at = &lines.At(first, i);
        if (lines.step != 1 && i + kPrefetchAhead < lines.length)
            for (int j = 0; j < count; j += 16)
                __builtin_prefetch(at + j + kPrefetchAhead * lines.step, 1);
        for (int b = 0; b * kBlockPixels < count; ++b)
            visit(i, b, at + b * kBlockPixels * lines.lineStep,
                  std::min(kBlockPixels, count - b * kBlockPixels));
    }
}

// The lines' pixels premultiplied into the blocks; true when all of them are opaque. Built
// twice: for processors with AVX2's byte shuffles, and for any other.
[[gnu::target_clones("avx2", "default")]] bool LoadBlocks(const Lines& lines, int first, int count,
                                                          std::uint8_t* x, std::size_t blockSize) {
    Color32 all = 0xFFFFFFFF;
    VisitGroup(
        lines, first,
        count, [&](int i, int b, const Color32* line, int pixels) __attribute__((always_inline)) {
            Pixels8 v;
            Gather(line, lines.lineStep, pixels, v);
            const Color32 here = AllOf(v, pixels);
            if (here < 0xFF000000u)
                for (int j = 0; j < pixels; ++j) v[j] = Premultiply(v[j]);
            all &= here;
            ToBlockOrder(v, x + b * blockSize + static_cast<std::size_t>(i) * kBlockStride);
        });
    return all >= 0xFF000000u;
}

// The other way: the blocks' values divided back into the lines.
[[gnu::target_clones("avx2", "default")]] void StoreBlocks(const Lines& lines, int first, int count,
                                                           const std::uint8_t* y,
                                                           std::size_t blockSize) {
    VisitGroup(
        lines, first,
        count, [&](int i, int b, Color32* line, int pixels) __attribute__((always_inline)) {
            Pixels8 v;
            FromBlockOrder(y + b * blockSize + static_cast<std::size_t>(i) * kBlockStride, v);
            if (AllOf(v, pixels) < 0xFF000000u)
                for (int j = 0; j < pixels; ++j) v[j] = Unpremultiply(v[j]);
            if (pixels == kBlockPixels && lines.lineStep == 1)
                std::memcpy(line, &v, sizeof v);
            else
                for (int j = 0; j < pixels; ++j) line[j * lines.lineStep] = v[j];
        });
}

// Calls work(take) on every core, take() giving the next of `count` items or -1 when none is
// left: each worker sets up its scratch once, however many items it takes.
template <class Work> void ShareItems(int count, Work work) {
    std::atomic<int> next{0};
    auto take = [&] {
        const int item = next++;
        return item < count ? item : -1;
    };
    ParallelFor(
        std::min(ParallelThreadCount(), count), [&](int, int) { work(take); }, 1);
}

// A filter over blocks of neighbouring lines: makeFilter() gives each thread its own filter.
// filter.InPlace(first, count) filters as many of lines first .. first + count - 1 as it can
// where they are, from the first on, and says how many; then filter(x, y, opaque) filters
// the kBlockStride lanes of each block of the rest from x into y, opaque saying that every
// alpha lane holds 255.
template <class MakeFilter> void PassInBlocks(const Lines& lines, MakeFilter makeFilter) {
    const int n = lines.length, count = lines.count;
    const int perGroup = lines.step == 1 ? 1 : kColumnBlocks;
    const int groupPixels = perGroup * kBlockPixels;
    const int groups = (count + groupPixels - 1) / groupPixels;
    const auto blockSize = static_cast<std::size_t>(n) * kBlockStride;
    ShareItems(groups, [&](auto take) {
        auto filter = makeFilter();
        std::vector<std::uint8_t> x, y;
        for (int group = take(); group >= 0; group = take()) {
            const int start = group * groupPixels;
            const int done = filter.InPlace(start, std::min(groupPixels, count - start));
            const int first = start + done;
            const int pixels = std::min(groupPixels, count - start) - done;
            if (pixels == 0) continue;
            x.resize(blockSize * perGroup);
            y.resize(blockSize * perGroup);
            const bool opaque = LoadBlocks(lines, first, pixels, x.data(), blockSize);
            for (int b = 0; b * kBlockPixels < pixels; ++b)
                filter(x.data() + b * blockSize, y.data() + b * blockSize, opaque);
            StoreBlocks(lines, first, pixels, y.data(), blockSize);
        }
    });
}

// Eight rows of n pixels from `rows` (stride apart) turned into n positions of eight
// neighbouring pixels, and back.
[[gnu::target_clones("avx2", "default")]] void TurnRows(const Color32* rows, std::ptrdiff_t stride,
                                                        int n, Color32* turned) {
    const int whole = n / kBlockPixels * kBlockPixels;
    for (int i = 0; i < whole; i += kBlockPixels)
        CopyTurned8x8(rows + i, stride, turned + i * kBlockPixels, kBlockPixels);
    for (int i = whole; i < n; ++i)
        for (int j = 0; j < kBlockPixels; ++j) turned[i * kBlockPixels + j] = rows[j * stride + i];
}

[[gnu::target_clones("avx2", "default")]] void TurnBack(const Color32* turned, int n, Color32* rows,
                                                        std::ptrdiff_t stride) {
    const int whole = n / kBlockPixels * kBlockPixels;
    for (int i = 0; i < whole; i += kBlockPixels)
        CopyTurned8x8(turned + i * kBlockPixels, kBlockPixels, rows + i, stride);
    for (int i = whole; i < n; ++i)
        for (int j = 0; j < kBlockPixels; ++j) rows[j * stride + i] = turned[i * kBlockPixels + j];
}

// The recursive filter of one pass, with one thread's scratch. Opaque pixels premultiply and
// divide back to themselves, so that where a line of 255s stays 255s, whole blocks of opaque
// lines are filtered straight in the picture. Other blocks filter in lanes: an opaque one only
// its colour lanes, its alpha lanes becoming what a line of 255s becomes.
class RecursiveBlockFilter {
public:
    RecursiveBlockFilter(const Lines& lines, const RecursiveGaussianConstants& c,
                         const std::vector<std::uint8_t>& opaqueAlpha, bool staysOpaque)
        : lines_(lines)
        , c_(c)
        , opaqueAlpha_(opaqueAlpha)
        , staysOpaque_(staysOpaque)
        , p_(static_cast<std::size_t>(lines.length) * kBlockStride) {}

    int InPlace(int first, int count) {
        if (!staysOpaque_) return 0;
        int done = 0;
        for (; done + kBlockPixels <= count; done += kBlockPixels)
            if (!BlockInPlace(first + done)) break;
        return done;
    }

    void operator()(const std::uint8_t* x, std::uint8_t* y, bool opaque) {
        const int n = lines_.length;
        RecursiveGaussianLanes(c_, n, opaque ? kColourLanes : kBlockStride, kBlockStride, x,
                               p_.data(), y);
        if (opaque)
            for (int i = 0; i < n; ++i)
                std::fill_n(y + static_cast<std::size_t>(i) * kBlockStride + kColourLanes,
                            kBlockPixels, opaqueAlpha_[static_cast<std::size_t>(i)]);
    }

private:
    // Eight columns are filtered where they are; eight rows are turned into eight
    // neighbouring columns, filtered there and turned back. Unless one of their pixels is
    // not opaque.
    bool BlockInPlace(int first) {
        const int n = lines_.length;
        Color32* lines = lines_.Line(first);
        if (lines_.lineStep == 1)
            return RecursiveGaussianOpaquePixels(c_, n, lines, lines_.step, p_.data());
        turned_.resize(static_cast<std::size_t>(n) * kBlockPixels);
        TurnRows(lines, lines_.lineStep, n, turned_.data());
        if (!RecursiveGaussianOpaquePixels(c_, n, turned_.data(), kBlockPixels, p_.data()))
            return false;
        TurnBack(turned_.data(), n, lines, lines_.lineStep);
        return true;
    }

    const Lines& lines_;
    const RecursiveGaussianConstants& c_;
    const std::vector<std::uint8_t>& opaqueAlpha_;
    bool staysOpaque_;
    std::vector<double> p_;
    std::vector<Color32> turned_;
};

void RecursivePassInBlocks(const Lines& lines, const RecursiveGaussianConstants& c) {
    std::vector<std::uint8_t> opaqueAlpha(static_cast<std::size_t>(lines.length), 255);
    RecursiveGaussianLine(c, opaqueAlpha, opaqueAlpha);
    const bool staysOpaque = std::ranges::all_of(opaqueAlpha, [](int a) { return a == 255; });
    PassInBlocks(lines, [&] { return RecursiveBlockFilter(lines, c, opaqueAlpha, staysOpaque); });
}

// The run-length filter of one pass, with one thread's scratch; it always filters in lanes.
class RunLengthBlockFilter {
public:
    RunLengthBlockFilter(const RunLengthCurve& curve, int n)
        : curve_(curve)
        , n_(n) {}

    int InPlace(int, int) { return 0; }

    void operator()(const std::uint8_t* x, std::uint8_t* y, bool) {
        RunLengthGaussianLanes(curve_, n_, kBlockStride, kBlockStride, x, y, scratch_);
    }

private:
    const RunLengthCurve& curve_;
    int n_;
    RunLengthScratch scratch_;
};

// Every line on its own, channel by channel: filter(values) filters one channel in place.
// Neighbouring lines are read and written together, position by position, so that columns
// are read a row segment at a time; only short lines, so the group's channels stay small.
template <class MakeFilter> void PassLineByLine(Lines lines, MakeFilter makeFilter) {
    const int n = lines.length;
    const int together = std::clamp((1 << 20) / n, 1, 16);
    const int groups = (lines.count + together - 1) / together;
    ShareItems(groups, [&](auto take) {
        auto filter = makeFilter();
        std::vector<std::array<std::vector<std::uint8_t>, 4>> channels(
            static_cast<std::size_t>(together));
        for (auto& line : channels)
            for (auto& ch : line) ch.resize(static_cast<std::size_t>(n));
        for (int group = take(); group >= 0; group = take()) {
            const int first = group * together;
            const int count = std::min(together, lines.count - first);
            for (int i = 0; i < n; ++i)
                for (int j = 0; j < count; ++j) {
                    const Color32 v = Premultiply(lines.At(first + j, i));
                    for (int ch = 0; ch < 4; ++ch) channels[j][ch][i] = (v >> (8 * ch)) & 0xFF;
                }
            for (int j = 0; j < count; ++j)
                for (auto& ch : channels[j]) filter(ch);
            for (int i = 0; i < n; ++i)
                for (int j = 0; j < count; ++j) {
                    const auto& line = channels[j];
                    lines.At(first + j, i) =
                        Unpremultiply(Rgba(line[2][i], line[1][i], line[0][i], line[3][i]));
                }
        }
    });
}

// Lines up to kLongestLaneLine go in blocks; longer ones one by one, so that the scratch of
// a block stays small.
void Pass(Bitmap32& bitmap, bool columns, double radius, bool recursive) {
    const Lines lines(bitmap, columns);
    const double sigma = GaussianSigma(radius);
    const bool inBlocks = lines.length <= kLongestLaneLine;
    if (recursive) {
        const RecursiveGaussianConstants c = MakeRecursiveGaussianConstants(sigma);
        if (inBlocks) {
            RecursivePassInBlocks(lines, c);
            return;
        }
        PassLineByLine(lines, [&] {
            return [&](std::vector<std::uint8_t>& v) { RecursiveGaussianLine(c, v, v); };
        });
        return;
    }
    const RunLengthCurve curve = MakeRunLengthCurve(sigma);
    if (inBlocks) {
        PassInBlocks(lines, [&] { return RunLengthBlockFilter(curve, lines.length); });
        return;
    }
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
