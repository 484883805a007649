#pragma once

#include "collage/PatternStream.h"
#include "collage/ShapeGeometry.h"
#include "raster/Bitmap32.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace ornell {

// The kinds of pattern shapes, as pattern files number them.
enum class ShapeKind : std::uint8_t {
    Rectangle = 1,
    Polygon = 2,
    RegularPolygon = 3,
    ClosedCurve = 4,
    Ellipse = 5,
};

// One shape of a pattern: an outline with a fill colour that may hold a picture.
//
// Coordinates: design coordinates are those of the pattern's canvas (m_canvasWidth x
// m_canvasHeight, as stored in the file); SetScale maps them to output coordinates, where the
// outline m_points, the bounds and the hit outline live. The coverage mask has the size of the
// bounds and its blue byte is the coverage (255 inside). Every change of design geometry ends
// in SetScale with the current scale and Rebuild.
//
// The mask and the painted shape are as large as the shape at its output size, so they are
// made only when asked for (Mask, PrepareRender) and let go by ReleasePainting and every
// Rebuild: reading a pattern or hit-testing it paints nothing.
class PuzzleShape {
public:
    virtual ~PuzzleShape() = default;

    // Copies colour, the two drawing flags and the scale, and from a shape of the same kind
    // its design geometry; then rescales and rebuilds. Picture, selection and canvas size
    // stay.
    void AssignShape(const PuzzleShape& source);
    // The editing handles in output coordinates.
    virtual std::vector<Point> GetHandles() const = 0;
    // Stores the scale (output size / design canvas size) and recomputes the scaled geometry.
    void SetScale(float scaleX, float scaleY);
    // m_points from the scaled geometry, then the bounds and the hit outline; drops the mask.
    // Throws std::length_error, leaving no area and no hit outline, for a shape whose bounds
    // exceed kMaxShapeSide on a side or kMaxBitmapPixels in all.
    void Rebuild();
    virtual void Translate(int dx, int dy) = 0;
    virtual void FlipHorizontal() = 0;
    virtual void FlipVertical() = 0;
    virtual void Rotate90CW() = 0;
    virtual void Rotate90CCW() = 0;
    // Moves handle `index` to `point` (design coordinates).
    virtual void SetHandle(int index, Point point) = 0;
    // Kind, colour, then the kind's data.
    void SaveToStream(PatternWriter& stream) const;
    // The kind's data (kind and colour are read by the pattern). Throws BadPatternData.
    virtual void LoadFromStream(PatternReader& stream) = 0;

    // True for the picture files the collage takes (.bmp, .jpg, .jpeg, .png).
    bool IsSupportedFile(const std::string& fileName) const;
    // Reads the picture when the file exists and is supported; on success the file name is
    // kept and the picture set (SetImage). A file that cannot be decoded changes nothing.
    void LoadImage(const std::string& fileName);
    // A picture already read from `fileName` (by a worker thread, say) becomes the shape's
    // picture, as LoadImage would make it; an empty picture changes nothing.
    void SetImageFile(const std::string& fileName, Bitmap32 picture);
    // A copy of a non-empty picture becomes the shape's picture, shown by the centred cover
    // crop; nothing or an empty picture drops the picture and its file name.
    void SetImage(const Bitmap32* bitmap);
    void ClearImage();
    // m_sourceRegion := the largest region of the picture with the mask's aspect ratio,
    // centred. Nothing without a picture or mask.
    void FitImage();
    // Clamped to the picture; accepted only when it keeps some area. Ignored without a
    // picture.
    void SetSourceRegion(const Rect& rect);
    // Even-odd test of an output point against the hit outline.
    bool HitTest(Point point) const;
    // Paints the shape with its picture into `target` at its bounds.
    void RenderInto(Bitmap32& target);
    // Fills the outline with the fill colour, anti-aliased.
    void DrawFill(Bitmap32& target) const;

    // RenderInto in two steps, so that shapes can be painted in parallel and then laid onto
    // the target in order: PrepareRender paints m_render, the part of the shape inside
    // `visible` (the target's rectangle in output coordinates), and DrawRender blends it onto
    // the target. DrawRender does nothing when PrepareRender had nothing to paint.
    bool PrepareRender(const Rect& visible);
    void DrawRender(Bitmap32& target) const;
    // Lets go of the mask and the painted shape; they are made again when next needed.
    void ReleasePainting();

    ShapeKind Kind() const { return m_kind; }
    int CanvasWidth() const { return m_canvasWidth; }
    int CanvasHeight() const { return m_canvasHeight; }
    float ScaleX() const { return m_scaleX; }
    float ScaleY() const { return m_scaleY; }
    const std::vector<Point>& Points() const { return m_points; }
    const std::vector<FixedPoint>& Outline() const { return m_outline; }
    // Bounds of m_points; Right and Bottom inclusive.
    const Rect& Bounds() const { return m_bounds; }
    // The coverage mask, made on first use after Rebuild; 0 x 0 for a shape without area.
    const Bitmap32& Mask() const;
    const Bitmap32& RenderBitmap() const { return m_render; }
    Color32 FillColor() const { return m_fillColor; }
    void SetFillColor(Color32 color) { m_fillColor = color; }
    bool Selected() const { return m_selected; }
    void SetSelected(bool selected) { m_selected = selected; }
    bool RoundedCorner() const { return m_roundedCorner; }
    void SetRoundedCorner(bool rounded) { m_roundedCorner = rounded; }
    bool Shadow() const { return m_shadow; }
    void SetShadow(bool shadow) { m_shadow = shadow; }
    const std::string& ImageFileName() const { return m_imageFileName; }
    // The picture, or null. Changing it in place keeps the source region.
    const Bitmap32* Image() const { return m_image ? &*m_image : nullptr; }
    Bitmap32* Image() { return m_image ? &*m_image : nullptr; }
    // Takes the picture and file name of another shape and gives it this one's.
    void SwapImage(PuzzleShape& other);
    // Right and Bottom exclusive, in picture pixels.
    const Rect& SourceRegion() const { return m_sourceRegion; }

protected:
    PuzzleShape(ShapeKind kind, int canvasWidth, int canvasHeight);
    PuzzleShape(const PuzzleShape&) = default;

    // The kind's part of SetScale: design geometry to output coordinates with the output
    // canvas size.
    virtual void ScaleGeometry(int scaledWidth, int scaledHeight) = 0;
    // The outline in output coordinates from the scaled geometry; may be empty.
    virtual std::vector<Point> MakePoints() const = 0;
    virtual void SaveData(PatternWriter& stream) const = 0;
    // The kind's part of AssignShape, called only with a source of the same kind.
    virtual void AssignGeometry(const PuzzleShape& source) = 0;
    // SetScale with the current scale, then Rebuild: the end of every geometry change. A shape
    // made too large to draw is logged and left without mask and outline.
    void Refresh();

    int ScaleX(int x, int scaledWidth) const;
    int ScaleY(int y, int scaledHeight) const;

private:
    // The picture, shown by the centred cover crop.
    void TakeImage(Bitmap32 picture);
    // The bounds with Right and Bottom exclusive: the pixels the mask covers.
    Rect PaintArea() const;
    // The mask of the part `area` (output coordinates, within PaintArea) of the shape.
    Bitmap32 MaskOf(const Rect& area) const;
    void PaintSquareMask(Bitmap32& mask, const Rect& area) const;
    void PaintRoundedMask(Bitmap32& mask, const Rect& area) const;

    std::string m_imageFileName;
    std::optional<Bitmap32> m_image;
    // Made from the outline on demand, hence mutable.
    mutable Bitmap32 m_mask;
    Bitmap32 m_render;
    // Where m_render's top-left corner goes on the target.
    Point m_renderOrigin;
    ShapeKind m_kind;
    std::vector<Point> m_points;
    std::vector<FixedPoint> m_outline;
    Color32 m_fillColor = 0xFFFFFFFF;
    Rect m_bounds;
    // The bounds are set and small enough to draw: the mask will not be 0 x 0.
    bool m_hasArea = false;
    Rect m_sourceRegion;
    bool m_selected = false;
    bool m_roundedCorner = false;
    bool m_shadow = false;
    float m_scaleX = 1.0f;
    float m_scaleY = 1.0f;
    int m_canvasWidth;
    int m_canvasHeight;
};

// The largest side of a shape's bounds that can be drawn (the coordinate range of the
// painter); only damaged files come near it.
inline constexpr int kMaxShapeSide = 32767;

// A new shape of a kind for a design canvas, or null for a kind that does not exist.
std::unique_ptr<PuzzleShape> CreatePuzzleShape(ShapeKind kind, int canvasWidth, int canvasHeight);

} // namespace ornell
