#include "filters/CartoonFilter.h"

#include "raster/Parallel.h"
#include "raster/RecursiveGaussian.h"
#include "raster/Rounding.h"

#include <algorithm>
#include <array>
#include <optional>
#include <utility>
#include <vector>

namespace ornell {

namespace {

// Both passes filter lines side by side in the lanes of the recursive filter: the column pass
// the red, green and blue of kColumns neighbouring columns, the row pass the grey of kLanes
// neighbouring rows.
constexpr int kLanes = 24;
constexpr int kColumns = kLanes / 3;

using Lanes = std::vector<std::uint8_t>;

// The column pass: each of red, green, blue blurred down the column with both radii; the
// two results are the greys halfway between the largest and smallest channel.
void ColumnPass(const Bitmap32& P, const RecursiveGaussianConstants& cn,
                const RecursiveGaussianConstants& cw, Bitmap32& N, Bitmap32& W) {
    const int h = P.Height(), w = P.Width();
    const auto size = static_cast<std::size_t>(h) * kLanes;
    // round(s / 2) for every sum s of a largest and a smallest channel.
    std::array<int, 511> halfway{};
    for (int sum = 0; sum <= 510; ++sum)
        halfway[static_cast<std::size_t>(sum)] = RoundToInt(sum / 2.0);
    ParallelFor(
        (w + kColumns - 1) / kColumns,
        [&](int firstBlock, int lastBlock) {
            Lanes in(size, 0), narrow(size), wide(size);
            std::vector<double> scratch;
            // Position y of column k's channel c (0 red, 1 green, 2 blue) is at
            // y * kLanes + c * kColumns + k.
            auto middle = [&halfway](const Lanes& v, int y, int k) {
                const std::uint8_t* at = v.data() + static_cast<std::size_t>(y) * kLanes + k;
                const int r = at[0], g = at[kColumns], b = at[2 * kColumns];
                return halfway[static_cast<std::size_t>(std::max({r, g, b}) + std::min({r, g, b}))];
            };
            for (int block = firstBlock; block < lastBlock; ++block) {
                const int x0 = block * kColumns, count = std::min(kColumns, w - x0);
                for (int y = 0; y < h; ++y) {
                    const Color32* row = P.ScanLine(y) + x0;
                    std::uint8_t* at = in.data() + static_cast<std::size_t>(y) * kLanes;
                    for (int k = 0; k < count; ++k)
                        for (int channel = 0; channel < 3; ++channel)
                            at[channel * kColumns + k] =
                                static_cast<std::uint8_t>(row[k] >> (16 - 8 * channel));
                }
                RecursiveGaussianLines(cn, h, kLanes, kLanes, in.data(), narrow.data(), scratch);
                RecursiveGaussianLines(cw, h, kLanes, kLanes, in.data(), wide.data(), scratch);
                for (int y = 0; y < h; ++y) {
                    Color32* nRow = N.ScanLine(y) + x0;
                    Color32* wRow = W.ScanLine(y) + x0;
                    for (int k = 0; k < count; ++k) {
                        nRow[k] = SetAlpha(Gray32(middle(narrow, y, k)), AlphaComponent(nRow[k]));
                        wRow[k] = SetAlpha(Gray32(middle(wide, y, k)), AlphaComponent(wRow[k]));
                    }
                }
            }
        },
        1);
}

// The row pass over one grey picture.
void RowPass(Bitmap32& G, const RecursiveGaussianConstants& c) {
    const int h = G.Height(), w = G.Width();
    const auto size = static_cast<std::size_t>(w) * kLanes;
    ParallelFor(
        (h + kLanes - 1) / kLanes,
        [&](int firstGroup, int lastGroup) {
            Lanes in(size, 0), out(size);
            std::vector<double> scratch;
            for (int group = firstGroup; group < lastGroup; ++group) {
                const int y0 = group * kLanes, count = std::min(kLanes, h - y0);
                for (int j = 0; j < count; ++j) {
                    const Color32* row = G.ScanLine(y0 + j);
                    for (int x = 0; x < w; ++x)
                        in[static_cast<std::size_t>(x) * kLanes + j] =
                            static_cast<std::uint8_t>(BlueComponent(row[x]));
                }
                RecursiveGaussianLines(c, w, kLanes, kLanes, in.data(), out.data(), scratch);
                for (int j = 0; j < count; ++j) {
                    Color32* row = G.ScanLine(y0 + j);
                    for (int x = 0; x < w; ++x)
                        row[x] = SetAlpha(Gray32(out[static_cast<std::size_t>(x) * kLanes + j]),
                                          AlphaComponent(row[x]));
                }
            }
        },
        1);
}

// How steeply lightness falls below the threshold: from the darkest `percentBlack` of the
// ratios N / W below 1.
double Ramp(const Bitmap32& N, const Bitmap32& W, double percentBlack) {
    std::array<std::int64_t, 100> histogram{};
    std::int64_t count = 0;
    for (std::size_t i = 0; i < N.PixelCount(); ++i) {
        const int w = BlueComponent(W.Bits()[i]);
        if (w == 0) continue;
        const double d = static_cast<double>(BlueComponent(N.Bits()[i])) / w;
        if (d < 1) {
            ++histogram[static_cast<std::size_t>(d * 100)];
            ++count;
        }
    }
    if (percentBlack == 0 || count == 0) return 1;
    std::int64_t sum = 0;
    for (int i = 0; i < 100; ++i) {
        sum += histogram[static_cast<std::size_t>(i)];
        if (static_cast<double>(sum) / count > percentBlack) return 1 - i / 100.0;
    }
    return 0;
}

// Each pixel keeps its hue and saturation and takes the lightness N × m, where the
// multiplier m is 1 where N / W reaches the threshold and falls along the ramp below it.
void PullLightness(Bitmap32& P, const Bitmap32& N, const Bitmap32& W, double ramp,
                   double threshold) {
    // Where W is 0 the multiplier carries over from the pixel before, in memory order. Each
    // band of rows first finds the multiplier its last pixel leaves; a band then starts from
    // the multiplier of the nearest band above that set one (0 at the top).
    const int bands = std::max(1, P.Height() / 16);
    auto bandPixels = [&](int band) {
        return std::pair{P.PixelCount() * band / bands, P.PixelCount() * (band + 1) / bands};
    };
    auto multiplier = [&](std::size_t i, double previous) {
        const int n = BlueComponent(N.Bits()[i]), w = BlueComponent(W.Bits()[i]);
        if (w == 0) return previous;
        const double d = static_cast<double>(n) / w;
        return d >= threshold ? 1 : ramp != 0 ? (ramp - std::min(threshold - d, ramp)) / ramp : 0;
    };
    std::vector<std::optional<double>> leaves(static_cast<std::size_t>(bands));
    ParallelFor(bands, [&](int first, int last) {
        for (int band = first; band < last; ++band) {
            const auto [begin, end] = bandPixels(band);
            for (std::size_t i = end; i > begin; --i)
                if (BlueComponent(W.Bits()[i - 1]) != 0) {
                    leaves[band] = multiplier(i - 1, 0);
                    break;
                }
        }
    });
    std::vector<double> starts(static_cast<std::size_t>(bands), 0.0);
    for (int band = 1; band < bands; ++band)
        starts[band] = leaves[band - 1].value_or(starts[band - 1]);
    ParallelFor(bands, [&](int first, int last) {
        // The new colour depends only on the old red, green, blue and the new lightness:
        // remembered per slot of a table indexed by both, since photographs repeat colours.
        constexpr int kSlotBits = 16;
        std::vector<std::uint64_t> keys(std::size_t{1} << kSlotBits, 0);
        std::vector<std::uint32_t> values(keys.size());
        for (int band = first; band < last; ++band) {
            const auto [begin, end] = bandPixels(band);
            double m = starts[band];
            for (std::size_t i = begin; i < end; ++i) {
                m = multiplier(i, m);
                const double lum = std::clamp(BlueComponent(N.Bits()[i]) * m, 0.0, 255.0);
                const int lightness = RoundToInt(lum);
                Color32& pixel = P.Bits()[i];
                // Red, green, blue, then the lightness, and a bit that no slot starts with.
                const std::uint32_t colour =
                    (pixel & 0x00FFFFFFu) | static_cast<std::uint32_t>(lightness) << 24;
                const std::uint64_t key = colour | std::uint64_t{1} << 32;
                const std::uint32_t slot =
                    (colour ^ (colour >> kSlotBits)) & ((1u << kSlotBits) - 1);
                if (keys[slot] != key) {
                    const ByteHsl hsl = ToByteHsl(pixel);
                    keys[slot] = key;
                    values[slot] = FromByteHsl(hsl.h, hsl.s, lightness, 0) & 0x00FFFFFFu;
                }
                pixel = values[slot] | (pixel & 0xFF000000u);
            }
        }
    });
}

} // namespace

ByteHsl ToByteHsl(Color32 c) {
    const int r = RedComponent(c), g = GreenComponent(c), b = BlueComponent(c);
    const int mx = std::max({r, g, b}), mn = std::min({r, g, b});
    const double l = (mx + mn) / 2.0;
    if (mx == mn) return {0, 0, RoundToInt(l)};
    const double d = mx - mn;
    const double s = l >= 128 ? 255 * d / (511 - mx - mn) : 255 * d / (mx + mn);
    double h = r == mx ? (g - b) / d : g == mx ? 2 + (b - r) / d : 4 + (r - g) / d;
    h *= 42.5;
    if (h < 0) h += 255;
    if (h > 255) h -= 255;
    return {RoundToInt(h), RoundToInt(s), RoundToInt(l)};
}

Color32 FromByteHsl(int H, int S, int L, int alpha) {
    if (S == 0) {
        const int v = std::clamp(L, 0, 255);
        return Rgba(v, v, v, alpha);
    }
    const double m2 = L < 128 ? L * (255.0 + S) / 65025 : (L + S - L * S / 255.0) / 255;
    const double m1 = L / 127.5 - m2;
    auto value = [&](double h) {
        if (h > 255) h -= 255;
        if (h < 0) h += 255;
        const double x = h < 42.5    ? m1 + (m2 - m1) * h / 42.5
                         : h < 127.5 ? m2
                         : h < 170   ? m1 + (m2 - m1) * (170 - h) / 42.5
                                     : m1;
        return std::clamp(RoundToInt(x * 255), 0, 255);
    };
    return Rgba(value(H + 85.0), value(H), value(H - 85.0), alpha);
}

void CartoonFilter::Execute(Bitmap32& P) const {
    if (P.Empty()) return;
    Bitmap32 N(P.Width(), P.Height()), W(P.Width(), P.Height());
    const auto cn = MakeRecursiveGaussianConstants(GaussianSigma(1));
    const auto cw = MakeRecursiveGaussianConstants(GaussianSigma(maskRadius));
    ColumnPass(P, cn, cw, N, W);
    RowPass(N, cn);
    RowPass(W, cw);
    PullLightness(P, N, W, Ramp(N, W, percentBlack), threshold);
}

} // namespace ornell
