#include "raster/BlendModes.h"

#include "raster/BlendFormulas.h"
#include "raster/Parallel.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <utility>
#include <vector>

namespace ornell {

namespace {

using namespace blend;

// The modes in composite order.
template <class... Modes> struct ModeList {};
using CompositeOrder =
    ModeList<Normal, Multiply, Screen, Overlay, SoftLight, HardLight, GeometricMean, ColorDodge,
             ColorBurn, Darken, Lighten, Difference, Negation, Exclusion, Hue, Saturation, Color,
             Luminosity, Average, InverseColorDodge, InverseColorBurn, SoftDodge, SoftBurn, Reflect,
             Glow, Freeze, Heat, Additive, Subtractive, Interpolation, Stamp, Xor, And, Or,
             RedChannel, GreenChannel, BlueChannel>;

// Opacities outside 0..255 are taken as the nearest end of the range.
int Opacity(int opacity) {
    return Clamp255(opacity);
}

// One colour channel of the composite blend: m := f − (Ba × (f − T)) div 255, then
// b − (c × b) div Ra + (c × m) div Ra with the two divisions taken separately.
int CompositeChannel(int f, int b, int t, int ba, int c, int ra) {
    const int m = f - ba * (f - t) / 255;
    return Clamp255(b - c * b / ra + c * m / ra);
}

// The composite blend of F onto B with c = (opacity × F's alpha) div 255 above 0, given the
// mode's result T.
[[gnu::always_inline]] inline void CompositeWithResult(Color32 F, Color32& B, int c, Channels t) {
    const int ba = AlphaComponent(B);
    const int ra = ba + c - c * ba / 255;
    B = Rgba(CompositeChannel(RedComponent(F), RedComponent(B), t.r, ba, c, ra),
             CompositeChannel(GreenComponent(F), GreenComponent(B), t.g, ba, c, ra),
             CompositeChannel(BlueComponent(F), BlueComponent(B), t.b, ba, c, ra), ra);
}

template <class Mode> void CompositePixel(Color32 F, Color32& B, int opacity) {
    const int c = opacity * AlphaComponent(F) / 255;
    if (c == 0) return;
    CompositeWithResult(F, B, c, Result<Mode>(F, B));
}

// a × b for two bytes, which fits in 16 bits.
std::uint16_t Product(unsigned a, unsigned b) {
    return static_cast<std::uint16_t>(a * b);
}

// The composite blend over an opaque background, where Ra = 255 and m = T, so each channel
// is b − (c × b) div 255 + (c × T) div 255: only divisions by a constant, which vectorise.
// With c = 0 this leaves B as it is, like the general form.
// c = (opacity × F's alpha) div 255, given the mode's result T.
[[gnu::always_inline]] inline Color32 OpaqueCompositeWithResult(unsigned c, Color32 B, Channels t) {
    auto channel = [c](unsigned b, unsigned t) {
        return b - Div255(Product(c, b)) + Div255(Product(c, t));
    };
    return 0xFF000000u | channel(static_cast<unsigned>(RedComponent(B)), t.r) << 16 |
           channel(static_cast<unsigned>(GreenComponent(B)), t.g) << 8 |
           channel(static_cast<unsigned>(BlueComponent(B)), t.b);
}

template <class Mode> Color32 OpaqueCompositePixel(Color32 F, Color32 B, unsigned opacity) {
    const unsigned c = Div255(Product(opacity, static_cast<unsigned>(AlphaComponent(F))));
    return OpaqueCompositeWithResult(c, B, Result<Mode>(F, B));
}

bool AllOpaque(const Color32* row, int count) {
    Color32 all = 0xFF000000u;
    for (int i = 0; i < count; ++i) all &= row[i];
    return (all >> 24) == 0xFF;
}

template <class Mode> void CompositeRow(const Color32* f, Color32* b, int count, int opacity) {
    Color32 before = 0; // b[i - 1] as it was before its blend
    if (AllOpaque(b, count)) {
        const unsigned o = static_cast<unsigned>(opacity);
        for (int i = 0; i < count; ++i) b[i] = OpaqueCompositePixel<Mode>(f[i], b[i], o);
    } else {
        // Layers are often runs of one colour over runs of another (a ramp over a clear
        // layer): a pixel equal to the one before it on both sides gets its result again.
        for (int i = 0; i < count; ++i) {
            if (i > 0 && f[i] == f[i - 1] && b[i] == before) {
                b[i] = b[i - 1];
                continue;
            }
            before = b[i];
            CompositePixel<Mode>(f[i], b[i], opacity);
        }
    }
}

template <class Mode> Color32 SimplePixel(Color32 F, Color32 B, int opacity) {
    const Channels x = Result<Mode>(F, B);
    auto channel = [opacity](int b, int x) { return (b * (255 - opacity) + opacity * x) / 255; };
    return Rgba(channel(RedComponent(B), x.r), channel(GreenComponent(B), x.g),
                channel(BlueComponent(B), x.b), AlphaComponent(B));
}

using RowFunction = void (*)(const Color32*, Color32*, int, int);
using SimpleFunction = Color32 (*)(Color32, Color32, int);

struct ModeFunctions {
    RowFunction row;
    SimpleFunction simple;
};

template <class... Modes>
constexpr std::array<ModeFunctions, sizeof...(Modes)> MakeModeTable(ModeList<Modes...>) {
    return {ModeFunctions{&CompositeRow<Modes>, &SimplePixel<Modes>}...};
}

constexpr auto kModes = MakeModeTable(CompositeOrder{});
static_assert(kModes.size() == kBlendModeCount);

const ModeFunctions& Functions(BlendMode mode) {
    return kModes[static_cast<std::size_t>(mode)];
}

bool ValidNumber(int number) {
    return number >= 0 && number < kBlendModeCount;
}

} // namespace

BlendMode BlendModeFromApplyNumber(int applyNumber) {
    switch (applyNumber) {
    case 4:
        return BlendMode::GeometricMean;
    case 5:
        return BlendMode::SoftLight;
    case 6:
        return BlendMode::HardLight;
    default:
        return static_cast<BlendMode>(applyNumber);
    }
}

// A row of one pixel: over an opaque background the row takes the opaque form.
void CompositeBlend(BlendMode mode, Color32 F, Color32& B, int opacity) {
    if (!ValidNumber(static_cast<int>(mode))) return;
    Functions(mode).row(&F, &B, 1, Opacity(opacity));
}

void CompositeBlendByNumber(int compositeNumber, Color32 F, Color32& B, int opacity) {
    if (ValidNumber(compositeNumber))
        CompositeBlend(static_cast<BlendMode>(compositeNumber), F, B, opacity);
}

Color32 CompositeBlendReturning(Color32 F, Color32 B, int opacity, int applyNumber) {
    if (ValidNumber(applyNumber))
        CompositeBlend(BlendModeFromApplyNumber(applyNumber), F, B, opacity);
    return B;
}

Color32 SimpleBlend(Color32 F, Color32 B, int opacity, int applyNumber) {
    opacity = Opacity(opacity);
    if (!ValidNumber(applyNumber)) return SimplePixel<Normal>(0xFF000000u, B, opacity);
    return Functions(BlendModeFromApplyNumber(applyNumber)).simple(F, B, opacity);
}

void CompositeBlendRow(BlendMode mode, const Color32* F, Color32* B, int count, int opacity) {
    if (ValidNumber(static_cast<int>(mode))) Functions(mode).row(F, B, count, Opacity(opacity));
}

void BlendBitmap(Bitmap32& picture, const Bitmap32& layer, BlendMode mode, int opacity) {
    if (picture.Width() != layer.Width() || picture.Height() != layer.Height()) return;
    ParallelRows(picture.Height(), [&](int first, int last) {
        for (int y = first; y < last; ++y)
            CompositeBlendRow(mode, layer.ScanLine(y), picture.ScanLine(y), picture.Width(),
                              opacity);
    });
}

void BlendColour(Bitmap32& picture, Color32 colour, BlendMode mode, int opacity) {
    const ColourBlend blend(mode, colour, opacity, picture.PixelCount());
    ParallelRows(picture.Height(), [&](int first, int last) {
        for (int y = first; y < last; ++y) blend.Row(picture.ScanLine(y), picture.Width());
    });
}

ColourBlend::ColourBlend(BlendMode mode, Color32 colour, int opacity, std::size_t pixels)
    : m_mode(mode)
    , m_colour(colour)
    , m_opacity(Opacity(opacity)) {
    // Hue and Color take only the lightness and saturation of the background, which depend
    // on its largest and smallest channel alone: (max, min, min) stands for every background
    // with that maximum and minimum. The table's 32,896 results pay off over a few times as
    // many pixels.
    const bool byExtremes = mode == BlendMode::Hue || mode == BlendMode::Color;
    if (!byExtremes || pixels < 100000 || m_opacity * AlphaComponent(colour) / 255 == 0) return;
    const auto result = mode == BlendMode::Hue ? &Result<Hue> : &Result<Color>;
    m_results.resize(256 * 256);
    for (int mx = 0; mx < 256; ++mx)
        for (int mn = 0; mn <= mx; ++mn) {
            const Channels t = result(colour, Rgba(mx, mn, mn));
            m_results[static_cast<std::size_t>(mx * 256 + mn)] = Rgba(t.r, t.g, t.b);
        }
}

void ColourBlend::Row(Color32* B, int count) const {
    if (!ValidNumber(static_cast<int>(m_mode))) return;
    constexpr int kStretch = 256;
    if (m_results.empty()) {
        // The row kernel over the colour repeated, a stretch at a time.
        Color32 colours[kStretch];
        std::fill_n(colours, kStretch, m_colour);
        const RowFunction row = Functions(m_mode).row;
        for (int i = 0; i < count; i += kStretch)
            row(colours, B + i, std::min(kStretch, count - i), m_opacity);
        return;
    }
    auto channels = [](Color32 t) {
        return Channels{RedComponent(t), GreenComponent(t), BlueComponent(t)};
    };
    auto indexOf = [](Color32 b) {
        const unsigned r = RedComponent(b), g = GreenComponent(b), bl = BlueComponent(b);
        return static_cast<std::uint16_t>(std::max(r, std::max(g, bl)) * 256 +
                                          std::min(r, std::min(g, bl)));
    };
    const int c = m_opacity * AlphaComponent(m_colour) / 255;
    if (!AllOpaque(B, count)) {
        for (int i = 0; i < count; ++i)
            CompositeWithResult(m_colour, B[i], c, channels(m_results[indexOf(B[i])]));
        return;
    }
    // A stretch at a time: the table positions, the look-ups, then the blends, each a loop of
    // its own so that the first and the last vectorise.
    std::uint16_t index[kStretch];
    Color32 results[kStretch];
    for (int i = 0; i < count; i += kStretch) {
        const int n = std::min(kStretch, count - i);
        Color32* b = B + i;
        for (int j = 0; j < n; ++j) index[j] = indexOf(b[j]);
        for (int j = 0; j < n; ++j) results[j] = m_results[index[j]];
        for (int j = 0; j < n; ++j)
            b[j] = OpaqueCompositeWithResult(static_cast<unsigned>(c), b[j], channels(results[j]));
    }
}

} // namespace ornell
