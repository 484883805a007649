/*
 * Base behaviour shared by the pattern shapes: a kind, a fill colour, rounding and shadow flags, a
 * scale, and an optional picture cropped to the shape's proportions. Refresh drives the geometry:
 * SetScale lets the subclass scale its geometry to the canvas, then Rebuild takes the subclass's
 * points, their bounds and the outline used for hit tests, and drops any painted bitmaps. The mask
 * is painted only on request. PrepareRender paints just the visible part of the shape with fill,
 * picture and shadow, taking its alpha from the mask, and DrawRender blends the result.
 * CreatePuzzleShape makes the subclass for a kind.
 */
#include "collage/PuzzleShape.h"

#include "collage/BitmapPainter.h"
#include "collage/BoxPuzzleShapes.h"
#include "collage/PictureFiles.h"
#include "collage/PointPuzzleShapes.h"
#include "common/Log.h"
#include "raster/Parallel.h"
#include "raster/Rounding.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <stdexcept>

namespace ornell {

namespace {

constexpr Color32 kOpaqueBlack = 0xFF000000;
constexpr Color32 kOpaqueWhite = 0xFFFFFFFF;
constexpr Color32 kShadowColor = 0x3F0F0F0F;
// Pen width of the stroke that rounds the corners; ShrunkOutline pulls the points in by half of
// it.
constexpr int kCornerPen = 8;
constexpr int kShadowPen = 4;

// The outer edge of a closed stroke: of the contours of its area, the one enclosing the
// largest area.
QPolygonF OuterContour(const QPainterPath& stroke) {
    QPolygonF outer;
    double largest = -1;
    // Shoelace sum of twice the signed area; its sign depends on direction, so absolute values are
    // compared. Because largest starts at -1, a lone zero-area contour is still taken; an empty
    // stroke gives an empty polygon.
    for (const QPolygonF& contour : stroke.toSubpathPolygons()) {
        double twiceArea = 0;
        for (qsizetype i = 0, n = contour.size(); i < n; ++i) {
            const QPointF a = contour[i], b = contour[(i + 1) % n];
            twiceArea += a.x() * b.y() - b.x() * a.y();
        }
        if (std::fabs(twiceArea) > largest) {
            largest = std::fabs(twiceArea);
            outer = contour;
        }
    }
    return outer;
}

QPainterPath ClosedPath(const QPolygonF& polygon) {
    QPainterPath path;
    path.addPolygon(polygon);
    path.closeSubpath();
    return path;
}

// The outline in mask coordinates, shrunk so that a pen of 8 pixels around it ends at the
// bounds: the centre line of the stroke that rounds the corners.
QPolygonF ShrunkOutline(const std::vector<Point>& points, const Rect& bounds) {
    // w and h are inclusive and at least 2 after Rebuild's checks. For w = 100 the left column
    // maps to 4 and offset 99 to 99 * 91 / 100 + 4 = 94 in integer arithmetic, so a pen of 8 spans
    // about 0 .. 98.
    const std::int64_t w = std::int64_t{bounds.right} - bounds.left + 1;
    const std::int64_t h = std::int64_t{bounds.bottom} - bounds.top + 1;
    QPolygonF shrunk;
    shrunk.reserve(static_cast<qsizetype>(points.size()));
    for (const Point& p : points)
        shrunk.append(QPointF(
            static_cast<double>((p.x - std::int64_t{bounds.left}) * (w - 9) / w + kCornerPen / 2),
            static_cast<double>((p.y - std::int64_t{bounds.top}) * (h - 9) / h + kCornerPen / 2)));
    return shrunk;
}

// The area of the stroke that rounds the corners, as StrokeFillAndEdge paints it: the hit
// outline is its outer edge, known before (and without) painting the mask.
QPainterPath RoundedStrokeArea(const QPolygonF& shrunk) {
    return StrokeArea(ClosedPath(shrunk), kCornerPen, Qt::RoundJoin, Qt::FlatCap);
}

std::vector<FixedPoint> FixedPolygon(const QPolygonF& polygon) {
    std::vector<FixedPoint> fixed;
    fixed.reserve(static_cast<std::size_t>(polygon.size()));
    for (const QPointF& p : polygon) fixed.push_back(ToFixed(p.x(), p.y()));
    return fixed;
}

QPolygonF FloatPolygon(const std::vector<FixedPoint>& fixed, double dx, double dy) {
    QPolygonF polygon;
    polygon.reserve(static_cast<qsizetype>(fixed.size()));
    // FixedPoint holds units of 1/65536 pixel; dx and dy shift the result.
    for (const FixedPoint& p : fixed) polygon.append({p.x / 65536.0 + dx, p.y / 65536.0 + dy});
    return polygon;
}

} // namespace

PuzzleShape::PuzzleShape(ShapeKind kind, int canvasWidth, int canvasHeight)
    : m_kind(kind)
    , m_canvasWidth(std::max(canvasWidth, 1))
    , m_canvasHeight(std::max(canvasHeight, 1)) {}

void PuzzleShape::AssignShape(const PuzzleShape& source) {
    m_fillColor = source.m_fillColor;
    m_roundedCorner = source.m_roundedCorner;
    m_shadow = source.m_shadow;
    m_scaleX = source.m_scaleX;
    m_scaleY = source.m_scaleY;
    // Geometry is copied only between shapes of the same kind; otherwise the shape keeps its
    // points and takes only style and scale.
    if (source.m_kind == m_kind) AssignGeometry(source);
    Refresh();
}

void PuzzleShape::SetScale(float scaleX, float scaleY) {
    m_scaleX = scaleX;
    m_scaleY = scaleY;
    // The scaled size in pixels: a scale of 0.5 on an 800-wide canvas gives 400.
    ScaleGeometry(RoundToInt(static_cast<double>(scaleX) * m_canvasWidth),
                  RoundToInt(static_cast<double>(scaleY) * m_canvasHeight));
}

int PuzzleShape::ScaleX(int x, int scaledWidth) const {
    return ScaleCoordinate(x, scaledWidth, m_canvasWidth);
}

int PuzzleShape::ScaleY(int y, int scaledHeight) const {
    return ScaleCoordinate(y, scaledHeight, m_canvasHeight);
}

void PuzzleShape::Refresh() {
    SetScale(m_scaleX, m_scaleY);
    // Rebuild has cleared the outline and m_hasArea before it throws, so a shape that is too large
    // has no hit area and PrepareRender skips it.
    try {
        Rebuild();
    } catch (const std::length_error& e) {
        // An edit that makes the shape too large leaves it undrawn until it is edited back.
        LogLine(std::string("pattern shape: ") + e.what());
    }
}

void PuzzleShape::Rebuild() {
    // The subclass's points at the current scale; any mask or render is dropped because it belongs
    // to the old points.
    m_points = MakePoints();
    m_outline.clear();
    m_hasArea = false;
    ReleasePainting();
    if (m_points.empty()) return;
    m_bounds = InclusiveBounds(m_points);
    // A shape with no width or no height, such as points on one line, keeps its points and bounds
    // but gets no area, outline or mask.
    if (m_bounds.left >= m_bounds.right || m_bounds.top >= m_bounds.bottom) return;
    const std::int64_t w = std::int64_t{m_bounds.right} - m_bounds.left + 1;
    const std::int64_t h = std::int64_t{m_bounds.bottom} - m_bounds.top + 1;
    // A shape ending at the last int could not give its pixels' right and bottom edges.
    if (w > kMaxShapeSide || h > kMaxShapeSide || w * h > kMaxBitmapPixels ||
        m_bounds.right == INT_MAX || m_bounds.bottom == INT_MAX)
        throw std::length_error("a pattern shape of " + std::to_string(w) + " x " +
                                std::to_string(h) + " pixels is too large to draw");
    m_hasArea = true;
    // With rounding, the hit outline is the outer edge of the rounding stroke, worked out in mask
    // coordinates and shifted back by the bounds, so hits match the painted mask.
    if (m_roundedCorner) {
        const std::vector<FixedPoint> outer =
            FixedPolygon(OuterContour(RoundedStrokeArea(ShrunkOutline(m_points, m_bounds))));
        m_outline = FixedPolygon(FloatPolygon(outer, m_bounds.left, m_bounds.top));
    } else {
        m_outline.reserve(m_points.size());
        for (const Point& p : m_points) m_outline.push_back(ToFixed(p.x, p.y));
    }
}

Rect PuzzleShape::PaintArea() const {
    // Bounds are inclusive; the paint area adds 1 to right and bottom.
    return {m_bounds.left, m_bounds.top, m_bounds.right + 1, m_bounds.bottom + 1};
}

const Bitmap32& PuzzleShape::Mask() const {
    // Built on first use for the whole paint area and kept until the next Rebuild.
    if (m_hasArea && m_mask.Empty()) m_mask = MaskOf(PaintArea());
    return m_mask;
}

void PuzzleShape::ReleasePainting() {
    m_mask = Bitmap32();
    m_render = Bitmap32();
}

Bitmap32 PuzzleShape::MaskOf(const Rect& area) const {
    // Opaque black is uncovered; the painters turn covered pixels white.
    Bitmap32 mask(area.Width(), area.Height(), kOpaqueBlack);
    if (m_roundedCorner)
        PaintRoundedMask(mask, area);
    else
        PaintSquareMask(mask, area);
    return mask;
}

void PuzzleShape::PaintSquareMask(Bitmap32& mask, const Rect& area) const {
    BitmapPainter painter(mask);
    FillWithEdge(painter, ToPolygon(m_points).translated(-area.left, -area.top), kOpaqueWhite);
}

// The shrunk outline is stroked with round joins and filled; every pixel inside the outer
// edge of that stroke is made fully covered. The shape keeps its box and gets corners of
// radius 4. The outline is worked out for the whole bounds and painted where `area` lies.
void PuzzleShape::PaintRoundedMask(Bitmap32& mask, const Rect& area) const {
    // The area's offset within the bounds: the outline is always worked out for the whole bounds,
    // so a partial area shows the same shape as the full mask.
    const int dx = area.left - m_bounds.left, dy = area.top - m_bounds.top;
    const QPolygonF shrunk = ShrunkOutline(m_points, m_bounds);
    std::vector<FixedPoint> outer;
    {
        BitmapPainter painter(mask);
        if (dx != 0 || dy != 0) painter.translate(-dx, -dy);
        const QPainterPath stroke =
            StrokeFillAndEdge(painter, ClosedPath(shrunk), kCornerPen, Qt::RoundJoin, Qt::FlatCap,
                              kOpaqueWhite, kOpaqueWhite);
        // The stroke covers only a band along the edge; filling the shrunk outline with no pen
        // covers the inside.
        painter.setPen(Qt::NoPen);
        painter.drawPolygon(shrunk, Qt::WindingFill);
        outer = FixedPolygon(OuterContour(stroke));
    }
    ParallelRows(mask.Height(), [&](int first, int last) {
        for (int y = first; y < last; ++y) {
            const std::vector<double> xs = RowCrossings(outer, (y + dy) * 65536.0);
            Color32* row = mask.ScanLine(y);
            for (std::size_t i = 0; i + 1 < xs.size(); i += 2) {
                // From the crossings' x in the whole bounds to the mask's own columns.
                const int from = std::max(0, static_cast<int>(std::ceil(xs[i] / 65536.0)) - dx);
                const double to = xs[i + 1] / 65536.0 - dx;
                for (int x = from; x < mask.Width() && x < to; ++x) row[x] = kOpaqueWhite;
            }
        }
    });
}

void PuzzleShape::SaveToStream(PatternWriter& stream) const {
    // The kind and the fill colour are written before the subclass data.
    stream.WriteUInt32(static_cast<std::uint32_t>(m_kind));
    stream.WriteUInt32(m_fillColor);
    SaveData(stream);
}

bool PuzzleShape::IsSupportedFile(const std::string& fileName) const {
    return IsSupportedPictureFile(fileName);
}

void PuzzleShape::LoadImage(const std::string& fileName) {
    // An unreadable file is ignored and the current picture stays.
    std::optional<Bitmap32> picture = ReadCollagePicture(fileName);
    if (picture) SetImageFile(fileName, std::move(*picture));
}

void PuzzleShape::SetImageFile(const std::string& fileName, Bitmap32 picture) {
    // An empty picture is ignored, keeping the current picture and file name.
    if (picture.Empty()) return;
    m_imageFileName = fileName;
    TakeImage(std::move(picture));
}

void PuzzleShape::SetImage(const Bitmap32* bitmap) {
    // Null or empty clears the picture and its file name; otherwise the bitmap is copied and the
    // file name is left as it was.
    if (!bitmap || bitmap->Empty()) {
        ClearImage();
        return;
    }
    TakeImage(*bitmap);
}

void PuzzleShape::TakeImage(Bitmap32 picture) {
    m_image = std::move(picture);
    // The whole picture until the mask gives the crop its shape.
    m_sourceRegion = m_image->BoundsRect();
    FitImage();
}

void PuzzleShape::ClearImage() {
    m_image.reset();
    m_imageFileName.clear();
}

void PuzzleShape::SwapImage(PuzzleShape& other) {
    std::swap(m_image, other.m_image);
    std::swap(m_imageFileName, other.m_imageFileName);
    // Each shape that now holds a picture refits it from the whole picture to its own proportions.
    for (PuzzleShape* shape : {this, &other})
        if (shape->m_image) {
            shape->m_sourceRegion = shape->m_image->BoundsRect();
            shape->FitImage();
        }
}

void PuzzleShape::FitImage() {
    // Without a picture or an area, the region stays the whole picture as TakeImage set it.
    if (!m_image || !m_hasArea) return;
    const int wi = m_image->Width(), hi = m_image->Height();
    // The mask's size, without building the mask.
    const float rS = static_cast<float>(m_bounds.bottom - m_bounds.top + 1) /
                     static_cast<float>(m_bounds.right - m_bounds.left + 1);
    const float rI = static_cast<float>(hi) / static_cast<float>(wi);
    // The crop is centred; it takes the full height when the shape is relatively taller, and the
    // full width otherwise. Shape 100 x 200 (rS 2) with picture 400 x 300 (rI 0.75): w = 150,
    // region {125, 0, 275, 300}.
    if (rS > rI) {
        const int w = RoundToInt(hi / static_cast<double>(rS));
        m_sourceRegion = {wi / 2 - w / 2, 0, wi / 2 + w / 2, hi};
    } else {
        const int h = RoundToInt(wi * static_cast<double>(rS));
        m_sourceRegion = {0, hi / 2 - h / 2, wi, hi / 2 + h / 2};
    }
}

void PuzzleShape::SetSourceRegion(const Rect& rect) {
    if (!m_image) return;
    // Clamped to the picture; a rectangle that leaves nothing after clamping is ignored.
    const Rect clamped{std::max(rect.left, 0), std::max(rect.top, 0),
                       std::min(rect.right, m_image->Width()),
                       std::min(rect.bottom, m_image->Height())};
    if (clamped.left < clamped.right && clamped.top < clamped.bottom) m_sourceRegion = clamped;
}

bool PuzzleShape::HitTest(Point point) const {
    return InsideEvenOdd(m_outline, point);
}

bool PuzzleShape::PrepareRender(const Rect& visible) {
    // The previous render is dropped first, so a false result leaves an empty render.
    m_render = Bitmap32();
    if (m_points.empty() || !m_hasArea) return false;
    const Rect area = Intersect(PaintArea(), visible);
    if (area.IsEmpty()) return false;
    // Only the visible part is masked and painted, and m_renderOrigin places it on the target.
    const Bitmap32 mask = MaskOf(area);
    m_render.SetSizeFrom(mask);
    m_render.Clear(m_fillColor);
    m_render.drawMode = DrawMode::Blend;
    m_renderOrigin = {area.left, area.top};
    // The picture is stretched over the whole shape, of which `area` may be a part.
    const Rect shape{m_bounds.left - area.left, m_bounds.top - area.top,
                     m_bounds.right + 1 - area.left, m_bounds.bottom + 1 - area.top};
    if (m_image) StretchBilinear(m_render, shape, *m_image, m_sourceRegion);
    if (m_shadow) {
        BitmapPainter painter(m_render);
        // The outline is moved into render coordinates and shifted one pixel right and down.
        // Because alpha comes from the mask afterwards, the shadow shows only inside the shape.
        const QPolygonF edge = FloatPolygon(m_outline, 1.0 - area.left, 1.0 - area.top);
        StrokeFillAndEdge(painter, ClosedPath(edge), kShadowPen, Qt::BevelJoin, Qt::FlatCap,
                          kShadowColor, kShadowColor);
    }
    // The mask's blue byte is the coverage: it becomes the alpha, the colours stay.
    ParallelRows(m_render.Height(), [&](int first, int last) {
        for (int y = first; y < last; ++y) {
            Color32* row = m_render.ScanLine(y);
            const Color32* coverage = mask.ScanLine(y);
            for (int x = 0; x < m_render.Width(); ++x)
                row[x] = SetAlpha(row[x], BlueComponent(coverage[x]));
        }
    });
    return true;
}

void PuzzleShape::DrawRender(Bitmap32& target) const {
    target.Draw(m_renderOrigin.x, m_renderOrigin.y, m_render);
}

void PuzzleShape::RenderInto(Bitmap32& target) {
    // Only the part inside the target's bounds is painted.
    if (PrepareRender(target.BoundsRect())) DrawRender(target);
}

void PuzzleShape::DrawFill(Bitmap32& target) const {
    // A direct fill of the point polygon, without picture, mask, rounding or shadow.
    if (m_points.empty()) return;
    BitmapPainter painter(target);
    FillWithEdge(painter, ToPolygon(m_points), m_fillColor);
}

std::unique_ptr<PuzzleShape> CreatePuzzleShape(ShapeKind kind, int canvasWidth, int canvasHeight) {
    switch (kind) {
    case ShapeKind::Rectangle:
        return std::make_unique<RectPuzzleShape>(canvasWidth, canvasHeight);
    case ShapeKind::Polygon:
        return std::make_unique<PolygonPuzzleShape>(canvasWidth, canvasHeight);
    case ShapeKind::RegularPolygon:
        return std::make_unique<RegularPolygonPuzzleShape>(canvasWidth, canvasHeight);
    case ShapeKind::ClosedCurve:
        return std::make_unique<ClosedCurvePuzzleShape>(canvasWidth, canvasHeight);
    case ShapeKind::Ellipse:
        return std::make_unique<EllipsePuzzleShape>(canvasWidth, canvasHeight);
    }
    // A kind value outside the listed ones gives null.
    return nullptr;
}

} // namespace ornell
