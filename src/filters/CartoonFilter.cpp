#include "filters/CartoonFilter.h"

#include "raster/Parallel.h"
#include "raster/RecursiveGaussian.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

namespace ornell {

namespace {

int Round(double v) {
    return static_cast<int>(std::nearbyint(v));
}

using Line = std::vector<std::uint8_t>;

// Filters `in` through both blurs into `narrow` and `wide`.
void BlurLine(const TRecursiveGaussianConstants& n, const TRecursiveGaussianConstants& w,
              const Line& in, Line& narrow, Line& wide) {
    RecursiveGaussianLine(n, in, narrow);
    RecursiveGaussianLine(w, in, wide);
}

// The column pass: each of red, green, blue blurred down the column with both radii; the
// two results are the greys halfway between the largest and smallest channel.
void ColumnPass(const TBitmap32& P, const TRecursiveGaussianConstants& cn,
                const TRecursiveGaussianConstants& cw, TBitmap32& N, TBitmap32& W) {
    const int h = P.Height();
    ParallelFor(
        P.Width(),
        [&](int first, int last) {
            Line in(static_cast<std::size_t>(h));
            std::array<Line, 3> narrow, wide;
            for (int x = first; x < last; ++x) {
                for (int channel = 0; channel < 3; ++channel) {
                    const int shift = 16 - 8 * channel;
                    for (int y = 0; y < h; ++y)
                        in[y] = static_cast<std::uint8_t>(P.Pixel(x, y) >> shift);
                    narrow[channel].resize(in.size());
                    wide[channel].resize(in.size());
                    BlurLine(cn, cw, in, narrow[channel], wide[channel]);
                }
                auto middle = [](const std::array<Line, 3>& c, int y) {
                    const int mx = std::max({c[0][y], c[1][y], c[2][y]});
                    const int mn = std::min({c[0][y], c[1][y], c[2][y]});
                    return Round((mx + mn) / 2.0);
                };
                for (int y = 0; y < h; ++y) {
                    N.SetPixel(x, y,
                               SetAlpha(Gray32(middle(narrow, y)), AlphaComponent(N.Pixel(x, y))));
                    W.SetPixel(x, y,
                               SetAlpha(Gray32(middle(wide, y)), AlphaComponent(W.Pixel(x, y))));
                }
            }
        },
        8);
}

// The row pass over one grey picture.
void RowPass(TBitmap32& G, const TRecursiveGaussianConstants& c) {
    const int w = G.Width();
    ParallelRows(G.Height(), [&](int first, int last) {
        Line in(static_cast<std::size_t>(w)), out(static_cast<std::size_t>(w));
        for (int y = first; y < last; ++y) {
            TColor32* row = G.ScanLine(y);
            for (int x = 0; x < w; ++x) in[x] = static_cast<std::uint8_t>(BlueComponent(row[x]));
            RecursiveGaussianLine(c, in, out);
            for (int x = 0; x < w; ++x) row[x] = SetAlpha(Gray32(out[x]), AlphaComponent(row[x]));
        }
    });
}

// How steeply lightness falls below the threshold: from the darkest `percentBlack` of the
// ratios N / W below 1.
double Ramp(const TBitmap32& N, const TBitmap32& W, double percentBlack) {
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

} // namespace

TByteHsl ToByteHsl(TColor32 c) {
    const int r = RedComponent(c), g = GreenComponent(c), b = BlueComponent(c);
    const int mx = std::max({r, g, b}), mn = std::min({r, g, b});
    const double l = (mx + mn) / 2.0;
    if (mx == mn) return {0, 0, Round(l)};
    const double d = mx - mn;
    const double s = l >= 128 ? 255 * d / (511 - mx - mn) : 255 * d / (mx + mn);
    double h = r == mx ? (g - b) / d : g == mx ? 2 + (b - r) / d : 4 + (r - g) / d;
    h *= 42.5;
    if (h < 0) h += 255;
    if (h > 255) h -= 255;
    return {Round(h), Round(s), Round(l)};
}

TColor32 FromByteHsl(int H, int S, int L, int alpha) {
    if (S == 0) {
        const int v = std::clamp(L, 0, 255);
        return Color32(v, v, v, alpha);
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
        return std::clamp(Round(x * 255), 0, 255);
    };
    return Color32(value(H + 85.0), value(H), value(H - 85.0), alpha);
}

void TCartoonFilter::Execute(TBitmap32& P) const {
    if (P.Empty()) return;
    TBitmap32 N(P.Width(), P.Height()), W(P.Width(), P.Height());
    const auto cn = RecursiveGaussianConstants(GaussianSigma(1));
    const auto cw = RecursiveGaussianConstants(GaussianSigma(MaskRadius));
    ColumnPass(P, cn, cw, N, W);
    RowPass(N, cn);
    RowPass(W, cw);
    const double ramp = Ramp(N, W, PercentBlack);

    // The multiplier carries over from pixel to pixel where W is 0, so this pass runs in
    // memory order.
    double m = 0;
    for (std::size_t i = 0; i < P.PixelCount(); ++i) {
        const int n = BlueComponent(N.Bits()[i]), w = BlueComponent(W.Bits()[i]);
        if (w != 0) {
            const double d = static_cast<double>(n) / w;
            m = d >= Threshold ? 1 : ramp != 0 ? (ramp - std::min(Threshold - d, ramp)) / ramp : 0;
        }
        const double lum = std::clamp(n * m, 0.0, 255.0);
        TColor32& pixel = P.Bits()[i];
        const TByteHsl hsl = ToByteHsl(pixel);
        pixel = FromByteHsl(hsl.H, hsl.S, Round(lum), AlphaComponent(pixel));
    }
}

} // namespace ornell
