#include "dialogs/PicResizeModel.h"

#include "raster/Rotate.h"
#include "rasterqt/BitmapImage.h"

#include <algorithm>
#include <cmath>

namespace ornell {
namespace {

int ClampBox(int value) {
    return std::clamp(value, kResizeBoxMinimum, kResizeBoxMaximum);
}

// round(value × numerator ÷ denominator), ties to even.
int Proportion(int value, int numerator, int denominator) {
    if (denominator <= 0) return value;
    return static_cast<int>(std::nearbyint(static_cast<double>(value) * numerator / denominator));
}

} // namespace

void PicResizeModel::Load(Bitmap32 picture) {
    m_preview = std::move(picture);
    ResetBoxes();
}

bool PicResizeModel::TooLarge() const {
    return m_preview.Width() > kWorkingLimit || m_preview.Height() > kWorkingLimit;
}

void PicResizeModel::SetNewWidth(int value) {
    m_newWidth = ClampBox(value);
    if (constrainProportions)
        m_newHeight = ClampBox(Proportion(m_newWidth, m_preview.Height(), m_preview.Width()));
    m_sizeChanged = true;
}

void PicResizeModel::SetNewHeight(int value) {
    m_newHeight = ClampBox(value);
    if (constrainProportions)
        m_newWidth = ClampBox(Proportion(m_newHeight, m_preview.Width(), m_preview.Height()));
    m_sizeChanged = true;
}

void PicResizeModel::ResetBoxes() {
    const int w = m_preview.Width(), h = m_preview.Height();
    int width = kWorkingLimit;
    int height = Proportion(kWorkingLimit, h, w);
    if (height > kWorkingLimit) {
        height = kWorkingLimit;
        width = Proportion(kWorkingLimit, w, h);
    }
    // Each box is set through its handler, but the suggestion stands as computed: the
    // handler's own rounding could push the other side back over the limit (1025 × 200
    // would come back as 1025 wide).
    SetNewWidth(width);
    SetNewHeight(height);
    m_newWidth = ClampBox(width);
    m_newHeight = ClampBox(height);
}

bool PicResizeModel::Resize() {
    Load(StretchSmooth(m_preview, m_newWidth, m_newHeight));
    m_sizeChanged = false;
    return !TooLarge();
}

bool PicResizeModel::Ok() {
    if (TooLarge() || m_sizeChanged) return Resize();
    return true;
}

void PicResizeModel::Rotate(bool clockwise) {
    if (m_preview.Empty()) return;
    Load(RotateQuarterTurn(m_preview, clockwise));
}

int FitPreviewZoom(int width, int height, int viewWidth, int viewHeight, int current) {
    if (width <= viewWidth && height <= viewHeight) return current;
    const double s =
        static_cast<double>(width) / viewWidth > static_cast<double>(height) / viewHeight
            ? static_cast<double>(viewWidth) / width
            : static_cast<double>(viewHeight) / height;
    return std::clamp(static_cast<int>(std::nearbyint(100 * s)), 5, 100);
}

} // namespace ornell
