/*
 * Blurs the source once per kind or radius into m_blurred, then builds a feathered mask for each
 * placement of the region. It mixes sharp and blurred pixels channel by channel through that mask.
 * The feather radius is used only when a mask is built, so changing it never blurs the picture
 * again.
 */
#include "dialogs/BackgroundBlur.h"

#include "dialogs/GaussianBlurSigma.h"
#include "raster/BoxBlur.h"
#include "raster/MotionBlur.h"
#include "raster/Parallel.h"
#include "raster/Rounding.h"

namespace ornell {
namespace {

// The same pass count serves both the picture blur and the mask feather of the Fast kind.
constexpr int kBoxPasses = 3;

} // namespace

void BackgroundBlur::load(const Bitmap32& picture) {
    m_source = picture;
    blur();
}

void BackgroundBlur::setKind(Kind kind) {
    if (kind == m_kind) return;
    m_kind = kind;
    blur();
}

void BackgroundBlur::setBlurRadius(double radius) {
    // The negated test also rejects NaN, since NaN fails every comparison.
    if (!(radius >= 1) || radius == m_blurRadius) return;
    m_blurRadius = radius;
    blur();
}

void BackgroundBlur::setFeatherRadius(double radius) {
    if (!(radius >= 1) || radius == m_featherRadius) return;
    // No new blur is made: the feather radius is used only in featheredMask.
    m_featherRadius = radius;
}

void BackgroundBlur::blur() {
    m_blurred = m_source;
    switch (m_kind) {
    case Kind::Fast:
        BoxBlur(m_blurred, RoundToInt(m_blurRadius), kBoxPasses);
        break;
    case Kind::Gaussian:
        GaussianBlurSigma(m_blurred, m_blurRadius);
        break;
    case Kind::Motion:
        // The motion blur reads m_source and writes into m_blurred, so the copy above serves only
        // as its target.
        MotionBlur(m_source, m_blurred, RoundToInt(m_blurRadius), 0);
        break;
    }
}

Bitmap32 BackgroundBlur::featheredMask(Point corner1, Point corner2) const {
    // The mask starts at zero, so every pixel outside the shape takes the blurred colour.
    Bitmap32 mask(m_source.Width(), m_source.Height(), 0);
    FillSelectionShape(mask, m_shape, RectBetween(corner1, corner2), 0xFFFFFFFFu);
    switch (m_kind) {
    case Kind::Fast:
        // The box blur weighs colours by alpha, and the shape was drawn in colour only.
        for (Color32* p = mask.Bits(); p != mask.Bits() + mask.PixelCount(); ++p)
            *p = SetAlpha(*p, 255);
        BoxBlur(mask, RoundToInt(m_featherRadius), kBoxPasses);
        break;
    case Kind::Gaussian:
        GaussianBlurSigma(mask, m_featherRadius);
        break;
    case Kind::Motion:
        // With the Motion kind the mask stays unfeathered, with a hard edge.
        break;
    }
    return mask;
}

void BackgroundBlur::apply(Bitmap32& target, Point corner1, Point corner2) const {
    const Bitmap32 mask = featheredMask(corner1, corner2);
    // Copied first to give target its size; every pixel is then overwritten.
    target = m_source;
    // Rows are split among threads; each writes only its own rows of target and reads the shared
    // source, blur and mask.
    ParallelRows(target.Height(), [&](int first, int last) {
        for (int y = first; y < last; ++y) {
            Color32* row = target.ScanLine(y);
            const Color32* sharp = m_source.ScanLine(y);
            const Color32* soft = m_blurred.ScanLine(y);
            const Color32* weights = mask.ScanLine(y);
            for (int x = 0; x < target.Width(); ++x) {
                // Alpha comes from the sharp source; only the three colour channels are mixed.
                Color32 mixed = sharp[x] & 0xFF000000u;
                for (int shift = 0; shift < 24; shift += 8) {
                    const int m = static_cast<int>((weights[x] >> shift) & 0xFF);
                    const int s = static_cast<int>((sharp[x] >> shift) & 0xFF);
                    const int b = static_cast<int>((soft[x] >> shift) & 0xFF);
                    // Mask byte m weighs sharp against blurred: m=255 gives sharp, m=0 gives
                    // blurred, and m=128 with s=200, b=100 gives (25600+12700)/255=150.
                    mixed |= static_cast<Color32>((m * s + (255 - m) * b) / 255) << shift;
                }
                row[x] = mixed;
            }
        }
    });
}

} // namespace ornell
