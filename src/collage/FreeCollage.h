#pragma once

#include "collage/PuzzleImage.h"
#include "raster/Random.h"

#include <optional>
#include <string>
#include <vector>

namespace ornell {

// What the view shows under the pointer.
enum class PointerCursor { Arrow, SizeAll, Hand };

// What the view must show after a pointer event: the cursor and, while a rubber band is
// dragged, the band in canvas coordinates (normalised, right and bottom exclusive).
struct PointerFeedback {
    PointerCursor cursor = PointerCursor::Arrow;
    std::optional<Rect> band;
};

// The free collage: pictures lying freely on a canvas over a background colour or picture,
// each with its border, shadow and opacity, moved, turned and scaled by their corners,
// stacked, mirrored, duplicated and scattered. Later pictures lie on top.
//
// The selection is none, one selected picture (marked), or a group of marked pictures with
// no selected one. Every operation that changes what is seen renders Picture() again.
//
// Size limit: the canvas holds at most kMaxBitmapPixels pixels, and a picture is never
// dragged or turned so far that its own bounding box would hold more.
class FreeCollage : public PuzzleImageOwner {
public:
    static constexpr int kMinCanvasSide = 50;
    static constexpr int kHandleSize = 3;

    // Random layouts draw from `random`; by default it is seeded from the clock.
    explicit FreeCollage(Random random = Random::FromClock());
    FreeCollage(const FreeCollage&) = delete;
    FreeCollage& operator=(const FreeCollage&) = delete;

    // A new picture with the collage's border and shadow settings, unturned at (0, 0),
    // becomes the only selected one. Throws std::runtime_error when the file cannot be
    // read, and then nothing changes.
    void AddImage(const std::string& fileName);
    // One picture per file in order, the last selected. At the first file that cannot be
    // read, the pictures before it stay added (and the last of them selected) and the error
    // is thrown.
    void AddImages(const std::vector<std::string>& fileNames);
    // Every picture of `oldName` shows `newName` in its place. A picture whose new file
    // cannot be read stays as it was; the first such error is thrown after the others are
    // done.
    void ReplaceImageFile(const std::string& oldName, const std::string& newName);
    void RemoveImageFile(const std::string& fileName);
    void ClearAll();
    void SelectAll();
    void DeleteSelected();
    // The selected picture one place later (drawn above its neighbour) or earlier; nothing
    // at the ends.
    void BringUp();
    void SetBack();
    // A copy of the selected picture lying exactly over it becomes the selected picture.
    void Duplicate();
    // Each picture's bounding box moved to a random place in the first three quarters of
    // the canvas each way, then turned by a random angle in -179 .. 179 degrees.
    void RandomLayout();
    void FlipSelected(bool horizontal);
    // On the selected picture; nothing without one.
    void SetSelectedOpacity(int opacity);
    void SetSelectedRotation(int degrees);
    void SetSelectedBorderStyle(int style);

    // Sides below kMinCanvasSide become kMinCanvasSide. A canvas above kMaxBitmapPixels is
    // refused: false, the reason in *why, and the canvas stays as it was. Pictures keep
    // their places.
    bool SetCanvasSize(int width, int height, std::string* why = nullptr);
    void SetBackColor(Color32 color);
    // A copy of the picture covers the canvas; an empty picture is ignored.
    void SetBackImage(const Bitmap32& picture);
    // For every picture, now and later.
    void SetBorderColor(Color32 color);
    void SetBorderEnabled(bool enabled);
    // Held in 2 .. 100.
    void SetBorderWidth(int width);
    void SetShadowEnabled(bool enabled);

    // The pointer on the canvas, in canvas coordinates (left button only). A press on a
    // handle of the selected picture drags that corner; otherwise it selects (Ctrl toggles
    // the picture under it) and then moves the marked pictures, or starts a rubber band on
    // empty canvas. The release of a band marks every picture it touches.
    PointerFeedback Press(Point point, bool ctrl);
    PointerFeedback Move(Point point);
    PointerFeedback Release(Point point);

    // The background with every picture drawn over it in order.
    void Render() override;
    const Bitmap32& Picture() const { return m_picture; }
    const Bitmap32& Background() const { return m_background; }

    int Count() const { return static_cast<int>(m_images.size()); }
    int SelectedCount() const;
    const PuzzleImage& Image(int index) const { return m_images[static_cast<std::size_t>(index)]; }
    // The single selected picture, or -1.
    int SelectedIndex() const { return m_selectedIndex; }
    const PuzzleImage* SelectedImage() const;
    int CanvasWidth() const { return m_canvasWidth; }
    int CanvasHeight() const { return m_canvasHeight; }
    Color32 BackColor() const { return m_backColor; }
    bool BackImageShown() const { return m_backgroundMode == BackgroundMode::Picture; }
    Color32 BorderColor() const { return m_borderColor; }
    bool BorderEnabled() const { return m_borderEnabled; }
    int BorderWidth() const { return m_borderWidth; }
    bool ShadowEnabled() const { return m_shadowEnabled; }
    Random& Generator() { return m_random; }

private:
    enum class BackgroundMode { Color, Picture };
    enum class DragMode { None, RubberBand, Move, Corner };

    // Whether a picture of that radius (centre to corner) stays within the bitmap limit
    // however it is turned.
    static bool TurnsWithinLimit(double radius);
    PuzzleImage MakeImage(const std::string& fileName);
    void DeselectAll();
    // The selected picture is the one marked picture, if exactly one is marked.
    void SelectSingleMarked();
    void Select(int index);
    void SwapSelected(int with);
    void RebuildBackground();
    PuzzleImage* Selected();
    // Calls f(image) for every picture, then renders once.
    template <typename F> void ForEachImage(F f);
    // A setting of the collage that every picture shares: when it changes, every picture
    // takes it.
    template <typename T> void SetForAll(T& setting, T value, void (PuzzleImage::*apply)(T));

    // The corner of the selected picture whose handle holds the point, or -1.
    int HandleAt(Point point) const;
    // The topmost picture whose quadrilateral holds the point, or -1.
    int ImageAt(Point point) const;
    PointerCursor HoverCursor(Point point) const;
    void SelectAt(Point point, bool ctrl);
    void MarkTouched(const Rect& band);
    // Corner k of the selected picture to the point, unless that would make it too large.
    void DragCorner(Point point);
    Rect Band() const;

    std::vector<PuzzleImage> m_images;
    int m_selectedIndex = -1;
    Bitmap32 m_background;
    Bitmap32 m_picture;
    Bitmap32 m_backImage;
    int m_canvasWidth = 640;
    int m_canvasHeight = 480;
    BackgroundMode m_backgroundMode = BackgroundMode::Color;
    Color32 m_backColor = 0xFF87CEFA;
    Color32 m_borderColor = 0xFFFFFFFF;
    bool m_borderEnabled = true;
    bool m_shadowEnabled = true;
    int m_borderWidth = 8;
    Random m_random;
    // Renders asked for by pictures while the collage changes many of them are held back.
    bool m_holdRender = false;
    DragMode m_dragMode = DragMode::None;
    int m_dragCorner = -1;
    Point m_pressPoint;
    Point m_lastPoint;
};

} // namespace ornell
