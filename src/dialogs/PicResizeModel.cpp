/*
 * Keeps one preview bitmap and two box values with a proportion lock. load, setWorkingLimit and
 * rotate all end in resetBoxes, which suggests a size inside the limit through the same setters a
 * typed value uses. resize and ok replace the preview with a stretched copy and then clear the
 * changed mark. canAccept and ok share one rule: a picture inside the limit whose boxes were not
 * changed closes as it is, and otherwise the boxes decide. fitPreviewZoom is a separate helper for
 * the dialog's preview zoom.
 */
#include "dialogs/PicResizeModel.h"

#include "raster/Rotate.h"
#include "rasterqt/BitmapImage.h"

#include <algorithm>
#include <cmath>

namespace ornell {
namespace {

// round(value × numerator ÷ denominator), ties to even.
int proportion(int value, int numerator, int denominator) {
    // A zero width or height, as an empty picture has, returns the value unchanged instead of
    // dividing by zero.
    if (denominator <= 0) return value;
    // In the default rounding mode, nearbyint rounds halves to even: proportion(5, 1, 2) is 2.5,
    // which gives 2.
    return static_cast<int>(std::nearbyint(static_cast<double>(value) * numerator / denominator));
}

} // namespace

int PicResizeModel::clampBox(int value) const {
    // The upper bound is never below 2048 and grows with the limit, so at a limit of 16384 the
    // boxes take up to 16384; 16 ≤ 2048 keeps std::clamp's bounds in order.
    return std::clamp(value, kResizeBoxMinimum, std::max(kResizeBoxMaximum, m_limit));
}

void PicResizeModel::setWorkingLimit(int limit) {
    m_limit = limit;
    resetBoxes();
}

void PicResizeModel::load(Bitmap32 picture) {
    m_preview = std::move(picture);
    resetBoxes();
}

bool PicResizeModel::tooLarge() const {
    // Strictly greater, so a side of exactly the limit still fits.
    return m_preview.Width() > m_limit || m_preview.Height() > m_limit;
}

bool PicResizeModel::canAccept() const {
    if (!tooLarge() && !m_sizeChanged) return true;
    // The boxes can hold up to 2048 while the limit is 1024, so changed boxes may still be
    // refused.
    return m_newWidth <= m_limit && m_newHeight <= m_limit;
}

void PicResizeModel::setNewWidth(int value) {
    m_newWidth = clampBox(value);
    if (constrainProportions)
        m_newHeight = clampBox(proportion(m_newWidth, m_preview.Height(), m_preview.Width()));
    m_sizeChanged = true;
}

void PicResizeModel::setNewHeight(int value) {
    m_newHeight = clampBox(value);
    if (constrainProportions)
        m_newWidth = clampBox(proportion(m_newHeight, m_preview.Width(), m_preview.Height()));
    m_sizeChanged = true;
}

void PicResizeModel::resetBoxes() {
    const int w = m_preview.Width(), h = m_preview.Height();
    int width = m_limit;
    // For 3000 × 2000 at limit 1024 this gives 683, so 1024 × 683. For 1000 × 3000 it gives 3072,
    // which is too tall, so the result is round(1024 × 1000 / 3000) = 341 × 1024.
    int height = proportion(m_limit, h, w);
    if (height > m_limit) {
        height = m_limit;
        width = proportion(m_limit, w, h);
    }
    // Each box is set through its handler, but the suggestion stands as computed: the
    // handler's own rounding could push the other side back over the limit (1025 × 200
    // would come back as 1025 wide).
    setNewWidth(width);
    setNewHeight(height);
    // Clamping still raises a thin side: 4000 × 20 gives a height of 5, which is stored as 16.
    m_newWidth = clampBox(width);
    m_newHeight = clampBox(height);
}

bool PicResizeModel::resize() {
    load(StretchSmooth(m_preview, m_newWidth, m_newHeight));
    // The load above suggests boxes through the setters, which mark the size as changed; clearing
    // the mark afterwards leaves a freshly resized picture counted as unchanged.
    m_sizeChanged = false;
    return !tooLarge();
}

bool PicResizeModel::ok() {
    if (tooLarge() || m_sizeChanged) return resize();
    return true;
}

void PicResizeModel::rotate(bool clockwise) {
    if (m_preview.Empty()) return;
    load(RotateQuarterTurn(m_preview, clockwise));
}

int fitPreviewZoom(int width, int height, int viewWidth, int viewHeight, int current) {
    if (width <= viewWidth && height <= viewHeight) return current;
    const double s =
        static_cast<double>(width) / viewWidth > static_cast<double>(height) / viewHeight
            ? static_cast<double>(viewWidth) / width
            : static_cast<double>(viewHeight) / height;
    // For 2000 × 500 in an 841 × 390 view, the width ratio 2.38 exceeds the height ratio 1.28, so
    // s = 841 / 2000 and the zoom is 42.
    return std::clamp(static_cast<int>(std::nearbyint(100 * s)), 5, 100);
}

} // namespace ornell
