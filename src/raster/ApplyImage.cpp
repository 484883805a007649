/*
 * Blends a source picture, or one channel of it taken as grey, onto a target of equal size, in
 * parallel row bands, and keeps or replaces each target channel according to the channel set.
 */
#include "raster/ApplyImage.h"

#include "raster/BlendModes.h"
#include "raster/Parallel.h"
#include "raster/PixelOperations.h"

namespace ornell {

void ApplyImageSettings::Apply(const Bitmap32& source, Bitmap32& target,
                               ChannelSet channels) const {
    if (source.Empty() || source.Width() != target.Width() || source.Height() != target.Height())
        return;
    const int master = source.masterAlpha;
    const bool alphaChannel = sourceChannel == 4;
    const bool composite = !preserveTransparency && (channels & kRGBChannels) == kRGBChannels;
    // An alpha-channel source ignores the source's master alpha.
    const int compositeOpacity = alphaChannel ? opacity : master * opacity / 255;
    const Color32 keptMask = (channels & kRedChannel ? 0 : 0x00FF0000u) |
                             (channels & kGreenChannel ? 0 : 0x0000FF00u) |
                             (channels & kBlueChannel ? 0 : 0x000000FFu);

    auto blendPixel = [&](Color32 a, Color32 t) -> Color32 {
        if (sourceChannel >= 1 && sourceChannel <= 3) {
            // Channel 1 shifts by 16 (red), 2 by 8 (green) and 3 by 0 (blue).
            const int v = static_cast<int>((a >> (8 * (3 - sourceChannel))) & 0xFF);
            a = Gray32(v, AlphaComponent(a));
        } else if (alphaChannel) {
            a = Gray32(AlphaComponent(a), AlphaComponent(a));
        }
        if (invert) a = InvertColor32(a);
        int o;
        if (alphaChannel) {
            o = opacity;
            a = SetAlpha(a, 255);
        } else {
            // The opacity is scaled by the pixel's alpha and the master alpha: opacity 128, alpha
            // 128 and master 255 give 128 × 128 / 255 = 64.
            o = opacity * (AlphaComponent(a) * master / 255) / 255;
        }
        if (channels & kGreyChannel)
            return Gray32(Intensity(SimpleBlend(a, t, o, blendMode)), AlphaComponent(t));
        if (composite) return CompositeBlendReturning(a, t, compositeOpacity, blendMode);
        const Color32 x = SimpleBlend(a, t, o, blendMode);
        // Channels outside the set, and alpha, come from the target: for blue alone keptMask is
        // 0x00FFFF00.
        return (x & ~keptMask & 0x00FFFFFFu) | (t & keptMask) | (t & 0xFF000000u);
    };
    ParallelRows(target.Height(), [&](int first, int last) {
        for (int y = first; y < last; ++y) {
            const Color32* in = source.ScanLine(y);
            Color32* out = target.ScanLine(y);
            for (int x = 0; x < target.Width(); ++x) out[x] = blendPixel(in[x], out[x]);
        }
    });
}

} // namespace ornell
