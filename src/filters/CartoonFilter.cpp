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

using Line = std::vector<std::uint8_t>;

// Filters `in` through both blurs into `narrow` and `wide`.
void BlurLine(const RecursiveGaussianConstants& n, const RecursiveGaussianConstants& w,
              const Line& in, Line& narrow, Line& wide) {
    RecursiveGaussianLine(n, in, narrow);
    RecursiveGaussianLine(w, in, wide);
}

// The column pass: each of red, green, blue blurred down the column with both radii; the
// two results are the greys halfway between the largest and smallest channel. Columns go in
// blocks side by side, so that the picture is read a row segment at a time.
void ColumnPass(const Bitmap32& P, const RecursiveGaussianConstants& cn,
                const RecursiveGaussianConstants& cw, Bitmap32& N, Bitmap32& W) {
    const int h = P.Height(), w = P.Width();
    // Nine lines of the column's height for each column of a block: keep them to a few MiB.
    const int block = std::clamp((1 << 22) / (9 * h), 1, 16);
    const int blocks = (w + block - 1) / block;
    ParallelFor(
        blocks,
        [&](int firstBlock, int lastBlock) {
            const std::size_t lines = static_cast<std::size_t>(3 * block);
            std::vector<Line> in(lines, Line(static_cast<std::size_t>(h))), narrow = in, wide = in;
            for (int b = firstBlock; b < lastBlock; ++b) {
                const int x0 = b * block, count = std::min(block, w - x0);
                for (int y = 0; y < h; ++y) {
                    const Color32* row = P.ScanLine(y) + x0;
                    for (int k = 0; k < count; ++k)
                        for (int channel = 0; channel < 3; ++channel)
                            in[3 * k + channel][y] =
                                static_cast<std::uint8_t>(row[k] >> (16 - 8 * channel));
                }
                for (int i = 0; i < 3 * count; ++i) BlurLine(cn, cw, in[i], narrow[i], wide[i]);
                auto middle = [](const std::vector<Line>& c, int k, int y) {
                    const int r = c[3 * k][y], g = c[3 * k + 1][y], b = c[3 * k + 2][y];
                    return RoundToInt((std::max({r, g, b}) + std::min({r, g, b})) / 2.0);
                };
                for (int y = 0; y < h; ++y) {
                    Color32* nRow = N.ScanLine(y) + x0;
                    Color32* wRow = W.ScanLine(y) + x0;
                    for (int k = 0; k < count; ++k) {
                        nRow[k] = SetAlpha(Gray32(middle(narrow, k, y)), AlphaComponent(nRow[k]));
                        wRow[k] = SetAlpha(Gray32(middle(wide, k, y)), AlphaComponent(wRow[k]));
                    }
                }
            }
        },
        1);
}

// The row pass over one grey picture.
void RowPass(Bitmap32& G, const RecursiveGaussianConstants& c) {
    const int w = G.Width();
    ParallelRows(G.Height(), [&](int first, int last) {
        Line in(static_cast<std::size_t>(w)), out(static_cast<std::size_t>(w));
        for (int y = first; y < last; ++y) {
            Color32* row = G.ScanLine(y);
            for (int x = 0; x < w; ++x) in[x] = static_cast<std::uint8_t>(BlueComponent(row[x]));
            RecursiveGaussianLine(c, in, out);
            for (int x = 0; x < w; ++x) row[x] = SetAlpha(Gray32(out[x]), AlphaComponent(row[x]));
        }
    });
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
        for (int band = first; band < last; ++band) {
            const auto [begin, end] = bandPixels(band);
            double m = starts[band];
            for (std::size_t i = begin; i < end; ++i) {
                m = multiplier(i, m);
                const double lum = std::clamp(BlueComponent(N.Bits()[i]) * m, 0.0, 255.0);
                Color32& pixel = P.Bits()[i];
                const ByteHsl hsl = ToByteHsl(pixel);
                pixel = FromByteHsl(hsl.h, hsl.s, RoundToInt(lum), AlphaComponent(pixel));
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
