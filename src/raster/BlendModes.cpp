#include "raster/BlendModes.h"

#include "raster/BlendFormulas.h"
#include "raster/Parallel.h"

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

int Clamp255(int v) {
    return v < 0 ? 0 : v > 255 ? 255 : v;
}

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

template <class Mode> void CompositePixel(TColor32 F, TColor32& B, int opacity) {
    const int c = opacity * AlphaComponent(F) / 255;
    if (c == 0) return;
    const int ba = AlphaComponent(B);
    const int ra = ba + c - c * ba / 255;
    const TChannels t = Result<Mode>(F, B);
    B = Color32(CompositeChannel(RedComponent(F), RedComponent(B), t.r, ba, c, ra),
                CompositeChannel(GreenComponent(F), GreenComponent(B), t.g, ba, c, ra),
                CompositeChannel(BlueComponent(F), BlueComponent(B), t.b, ba, c, ra), ra);
}

// a × b for two bytes, which fits in 16 bits.
std::uint16_t Product(unsigned a, unsigned b) {
    return static_cast<std::uint16_t>(a * b);
}

// The composite blend over an opaque background, where Ra = 255 and m = T, so each channel
// is b − (c × b) div 255 + (c × T) div 255: only divisions by a constant, which vectorise.
// With c = 0 this leaves B as it is, like the general form.
template <class Mode> TColor32 OpaqueCompositePixel(TColor32 F, TColor32 B, unsigned opacity) {
    const unsigned c = Div255(Product(opacity, static_cast<unsigned>(AlphaComponent(F))));
    const TChannels t = Result<Mode>(F, B);
    auto channel = [c](unsigned b, unsigned t) {
        return b - Div255(Product(c, b)) + Div255(Product(c, t));
    };
    return 0xFF000000u | channel(static_cast<unsigned>(RedComponent(B)), t.r) << 16 |
           channel(static_cast<unsigned>(GreenComponent(B)), t.g) << 8 |
           channel(static_cast<unsigned>(BlueComponent(B)), t.b);
}

bool AllOpaque(const TColor32* row, int count) {
    TColor32 all = 0xFF000000u;
    for (int i = 0; i < count; ++i) all &= row[i];
    return (all >> 24) == 0xFF;
}

template <class Mode> void CompositeRow(const TColor32* f, TColor32* b, int count, int opacity) {
    if (AllOpaque(b, count)) {
        const unsigned o = static_cast<unsigned>(opacity);
        for (int i = 0; i < count; ++i) b[i] = OpaqueCompositePixel<Mode>(f[i], b[i], o);
    } else {
        for (int i = 0; i < count; ++i) CompositePixel<Mode>(f[i], b[i], opacity);
    }
}

template <class Mode> TColor32 SimplePixel(TColor32 F, TColor32 B, int opacity) {
    const TChannels x = Result<Mode>(F, B);
    auto channel = [opacity](int b, int x) { return (b * (255 - opacity) + opacity * x) / 255; };
    return Color32(channel(RedComponent(B), x.r), channel(GreenComponent(B), x.g),
                   channel(BlueComponent(B), x.b), AlphaComponent(B));
}

using PixelFunction = void (*)(TColor32, TColor32&, int);
using RowFunction = void (*)(const TColor32*, TColor32*, int, int);
using SimpleFunction = TColor32 (*)(TColor32, TColor32, int);

struct ModeFunctions {
    PixelFunction pixel;
    RowFunction row;
    SimpleFunction simple;
};

template <class... Modes>
constexpr std::array<ModeFunctions, sizeof...(Modes)> MakeModeTable(ModeList<Modes...>) {
    return {ModeFunctions{&CompositePixel<Modes>, &CompositeRow<Modes>, &SimplePixel<Modes>}...};
}

constexpr auto kModes = MakeModeTable(CompositeOrder{});
static_assert(kModes.size() == kBlendModeCount);

const ModeFunctions& Functions(TBlendMode mode) {
    return kModes[static_cast<std::size_t>(mode)];
}

bool ValidNumber(int number) {
    return number >= 0 && number < kBlendModeCount;
}

} // namespace

TBlendMode BlendModeFromApplyNumber(int applyNumber) {
    switch (applyNumber) {
    case 4:
        return TBlendMode::GeometricMean;
    case 5:
        return TBlendMode::SoftLight;
    case 6:
        return TBlendMode::HardLight;
    default:
        return static_cast<TBlendMode>(applyNumber);
    }
}

void CompositeBlend(TBlendMode mode, TColor32 F, TColor32& B, int opacity) {
    if (!ValidNumber(static_cast<int>(mode))) return;
    Functions(mode).pixel(F, B, Opacity(opacity));
}

void CompositeBlendByNumber(int compositeNumber, TColor32 F, TColor32& B, int opacity) {
    if (ValidNumber(compositeNumber))
        CompositeBlend(static_cast<TBlendMode>(compositeNumber), F, B, opacity);
}

TColor32 CompositeBlendReturning(TColor32 F, TColor32 B, int opacity, int applyNumber) {
    if (ValidNumber(applyNumber))
        CompositeBlend(BlendModeFromApplyNumber(applyNumber), F, B, opacity);
    return B;
}

TColor32 SimpleBlend(TColor32 F, TColor32 B, int opacity, int applyNumber) {
    opacity = Opacity(opacity);
    if (!ValidNumber(applyNumber)) return SimplePixel<Normal>(0xFF000000u, B, opacity);
    return Functions(BlendModeFromApplyNumber(applyNumber)).simple(F, B, opacity);
}

void CompositeBlendRow(TBlendMode mode, const TColor32* F, TColor32* B, int count, int opacity) {
    if (ValidNumber(static_cast<int>(mode))) Functions(mode).row(F, B, count, Opacity(opacity));
}

void BlendBitmap(TBitmap32& picture, const TBitmap32& layer, TBlendMode mode, int opacity) {
    if (picture.Width() != layer.Width() || picture.Height() != layer.Height()) return;
    ParallelRows(picture.Height(), [&](int first, int last) {
        for (int y = first; y < last; ++y)
            CompositeBlendRow(mode, layer.ScanLine(y), picture.ScanLine(y), picture.Width(), opacity);
    });
}

void BlendColour(TBitmap32& picture, TColor32 colour, TBlendMode mode, int opacity) {
    ParallelRows(picture.Height(), [&](int first, int last) {
        const std::vector<TColor32> layer(static_cast<std::size_t>(picture.Width()), colour);
        for (int y = first; y < last; ++y)
            CompositeBlendRow(mode, layer.data(), picture.ScanLine(y), picture.Width(), opacity);
    });
}

} // namespace ornell
