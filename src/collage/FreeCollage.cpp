/*
 * Keeps a free collage: an ordered list of pictures drawn over a background of a colour or a
 * covering picture, with a selection and collage-wide border and shadow settings. Edits to the
 * list or the background end in Render. Render copies the cached background and draws each picture
 * over it in list order, so the last picture is on top. RebuildBackground has to run after any
 * change of canvas size or background and before Render, because Render only copies its result.
 * ForEachImage holds rendering during a batch and renders once afterwards, even when the batch
 * throws.
 */
#include "collage/FreeCollage.h"

#include "collage/CoverScaling.h"

#include <algorithm>
#include <exception>
#include <iterator>
#include <stdexcept>

namespace ornell {

// The background is built before the first Render, which copies it.
FreeCollage::FreeCollage(Random random)
    : m_random(random) {
    RebuildBackground();
    Render();
}

PuzzleImage FreeCollage::MakeImage(const std::string& fileName) {
    return PuzzleImage(this, m_shadowEnabled, m_borderEnabled, m_borderWidth, m_borderColor,
                       fileName);
}

void FreeCollage::AddImage(const std::string& fileName) {
    AddImages({fileName});
}

// The first failure stops the loop. Pictures made before it are still added and rendered, with the
// last one selected, and only then is the failure rethrown.
void FreeCollage::AddImages(const std::vector<std::string>& fileNames) {
    std::vector<PuzzleImage> added;
    std::exception_ptr failure;
    for (const std::string& fileName : fileNames) {
        try {
            added.push_back(MakeImage(fileName));
        } catch (const std::exception&) {
            failure = std::current_exception();
            break;
        }
    }
    if (!added.empty()) {
        DeselectAll();
        std::ranges::move(added, std::back_inserter(m_images));
        Select(Count() - 1);
        Render();
    }
    if (failure) std::rethrow_exception(failure);
}

void FreeCollage::ReplaceImageFile(const std::string& oldName, const std::string& newName) {
    if (oldName == newName) return;
    std::exception_ptr failure;
    // Every picture using the old file is tried even after a failure. Only the first failure is
    // kept, and it is rethrown after rendering what succeeded.
    for (PuzzleImage& image : m_images) {
        if (image.FileName() != oldName) continue;
        try {
            image.ReplaceFile(newName, false);
        } catch (const std::exception&) {
            if (!failure) failure = std::current_exception();
        }
    }
    Render();
    if (failure) std::rethrow_exception(failure);
}

void FreeCollage::RemoveImageFile(const std::string& fileName) {
    // The selection is dropped first, because erasing shifts the positions that m_selectedIndex
    // refers to.
    DeselectAll();
    std::erase_if(m_images, [&](const PuzzleImage& image) { return image.FileName() == fileName; });
    Render();
}

void FreeCollage::ClearAll() {
    if (m_images.empty()) return;
    DeselectAll();
    m_images.clear();
    Render();
}

void FreeCollage::SelectAll() {
    for (PuzzleImage& image : m_images) image.SetSelected(true);
    // The index is set only when exactly one picture exists, since every picture is now marked.
    SelectSingleMarked();
    Render();
}

void FreeCollage::DeleteSelected() {
    // Erases every marked picture, not only the one m_selectedIndex names.
    std::erase_if(m_images, [](const PuzzleImage& image) { return image.Selected(); });
    m_selectedIndex = -1;
    Render();
}

void FreeCollage::BringUp() {
    // Moves the selected picture one place later in drawing order, above its neighbour. Nothing
    // happens when it is already last.
    if (m_selectedIndex >= 0 && m_selectedIndex + 1 < Count()) SwapSelected(m_selectedIndex + 1);
}

void FreeCollage::SetBack() {
    if (m_selectedIndex > 0) SwapSelected(m_selectedIndex - 1);
}

// Both indices must be valid, and the selection follows the moved picture.
void FreeCollage::SwapSelected(int with) {
    std::swap(m_images[static_cast<std::size_t>(m_selectedIndex)],
              m_images[static_cast<std::size_t>(with)]);
    m_selectedIndex = with;
    Render();
}

void FreeCollage::Duplicate() {
    if (m_selectedIndex < 0) return;
    // The copy goes to the end of the list, so it is drawn on top and becomes the only selection.
    PuzzleImage copy = m_images[static_cast<std::size_t>(m_selectedIndex)];
    DeselectAll();
    m_images.push_back(std::move(copy));
    Select(Count() - 1);
    Render();
}

// A picture whose corners lie `radius` from its centre has a bounding box of at most
// 2 * radius + 2 pixels a side, however it is turned.
bool FreeCollage::TurnsWithinLimit(double radius) {
    // For a radius of 999 the side is 2000, which is allowed only when kMaxBitmapPixels is at
    // least 4,000,000.
    const double side = 2.0 * radius + 2;
    return side * side <= static_cast<double>(kMaxBitmapPixels);
}

void FreeCollage::RandomLayout() {
    if (m_images.empty()) return;
    ForEachImage([this](PuzzleImage& image) {
        // Bounds are three quarters of each side, so an 800 x 600 canvas passes 600 and 450. Each
        // picture is moved so that its offset lands on the drawn point.
        const Point to{m_random.Below(m_canvasWidth * 3 / 4),
                       m_random.Below(m_canvasHeight * 3 / 4)};
        image.MoveBy(to.x - image.Offset().x, to.y - image.Offset().y);
        const int degrees = m_random.Below(180);
        const bool negate = m_random.Below(2) == 1;
        // A picture too large to turn still moves but keeps its rotation.
        if (TurnsWithinLimit(image.Radius())) image.SetRotation(negate ? -degrees : degrees);
    });
}

void FreeCollage::FlipSelected(bool horizontal) {
    PuzzleImage* image = Selected();
    if (!image) return;
    if (horizontal)
        image->FlipHorizontal();
    else
        image->FlipVertical();
}

void FreeCollage::SetSelectedOpacity(int opacity) {
    if (PuzzleImage* image = Selected()) image->SetOpacity(opacity);
}

void FreeCollage::SetSelectedRotation(int degrees) {
    PuzzleImage* image = Selected();
    // Rotation and border style are refused without notice when the turned picture could exceed
    // the bitmap pixel limit.
    if (image && TurnsWithinLimit(image->Radius())) image->SetRotation(degrees);
}

void FreeCollage::SetSelectedBorderStyle(int style) {
    PuzzleImage* image = Selected();
    if (image && TurnsWithinLimit(image->Radius())) image->SetBorderStyle(style);
}

bool FreeCollage::SetCanvasSize(int width, int height, std::string* why) {
    // Sides are raised to kMinCanvasSide first, then the area is checked in 64 bits. A refused
    // size leaves the canvas unchanged and, when why is given, explains the limit.
    width = std::max(width, kMinCanvasSide);
    height = std::max(height, kMinCanvasSide);
    if (std::int64_t{width} * height > kMaxBitmapPixels) {
        if (why)
            *why = "A canvas of " + std::to_string(width) + " x " + std::to_string(height) +
                   " pixels is too large: at most " + std::to_string(kMaxBitmapPixels) +
                   " pixels in all.";
        return false;
    }
    m_canvasWidth = width;
    m_canvasHeight = height;
    RebuildBackground();
    Render();
    return true;
}

void FreeCollage::SetBackColor(Color32 color) {
    m_backColor = color;
    m_backgroundMode = BackgroundMode::Color;
    RebuildBackground();
    Render();
}

void FreeCollage::SetBackImage(const Bitmap32& picture) {
    // An empty picture is ignored, and the current background is kept.
    if (picture.Empty()) return;
    m_backImage = picture;
    m_backgroundMode = BackgroundMode::Picture;
    RebuildBackground();
    Render();
}

void FreeCollage::RebuildBackground() {
    m_background.SetSize(m_canvasWidth, m_canvasHeight);
    // Clearing to 0 gives a known start for DrawCovering, which composites over the existing
    // pixels unless the sizes match.
    m_background.Clear(0);
    m_background.drawMode = DrawMode::Blend;
    if (m_backgroundMode == BackgroundMode::Color)
        m_background.Clear(m_backColor);
    else
        DrawCovering(m_background, m_backImage);
}

template <typename F> void FreeCollage::ForEachImage(F f) {
    // Render returns at once while this is held. The catch releases it and renders before
    // rethrowing, so one failing picture cannot leave rendering switched off.
    m_holdRender = true;
    try {
        for (PuzzleImage& image : m_images) f(image);
    } catch (...) {
        m_holdRender = false;
        Render();
        throw;
    }
    m_holdRender = false;
    Render();
}

template <typename T>
void FreeCollage::SetForAll(T& setting, T value, void (PuzzleImage::*apply)(T)) {
    // An unchanged value does nothing, so repeating a setting causes no second render.
    if (value == setting) return;
    setting = value;
    ForEachImage([&](PuzzleImage& image) { (image.*apply)(value); });
}

void FreeCollage::SetBorderColor(Color32 color) {
    SetForAll(m_borderColor, color, &PuzzleImage::SetBorderColor);
}

void FreeCollage::SetBorderEnabled(bool enabled) {
    SetForAll(m_borderEnabled, enabled, &PuzzleImage::SetBorderEnabled);
}

// The width is kept even while borders are off, so that every picture has it when they
// come back.
void FreeCollage::SetBorderWidth(int width) {
    // The width is clamped to 2..100 before the comparison, so asking for 1 when it is already 2
    // changes nothing.
    SetForAll(m_borderWidth, std::clamp(width, 2, 100), &PuzzleImage::SetBorderWidth);
}

void FreeCollage::SetShadowEnabled(bool enabled) {
    SetForAll(m_shadowEnabled, enabled, &PuzzleImage::SetShadowEnabled);
}

void FreeCollage::Render() {
    if (m_holdRender) return;
    // Each render starts from a fresh copy of the background, so nothing from the previous render
    // remains.
    m_picture = m_background;
    for (PuzzleImage& image : m_images) image.DrawOnto(m_picture);
}

int FreeCollage::SelectedCount() const {
    // Counts the marks themselves rather than relying on m_selectedIndex.
    return static_cast<int>(std::ranges::count_if(m_images, &PuzzleImage::Selected));
}

const PuzzleImage* FreeCollage::SelectedImage() const {
    return m_selectedIndex < 0 ? nullptr : &m_images[static_cast<std::size_t>(m_selectedIndex)];
}

PuzzleImage* FreeCollage::Selected() {
    return m_selectedIndex < 0 ? nullptr : &m_images[static_cast<std::size_t>(m_selectedIndex)];
}

void FreeCollage::DeselectAll() {
    for (PuzzleImage& image : m_images) image.SetSelected(false);
    m_selectedIndex = -1;
}

void FreeCollage::Select(int index) {
    m_images[static_cast<std::size_t>(index)].SetSelected(true);
    m_selectedIndex = index;
}

// The index becomes the position of the only marked picture, or stays -1 when none or several are
// marked.
void FreeCollage::SelectSingleMarked() {
    m_selectedIndex = -1;
    if (SelectedCount() != 1) return;
    m_selectedIndex =
        static_cast<int>(std::ranges::find_if(m_images, &PuzzleImage::Selected) - m_images.begin());
}

} // namespace ornell
