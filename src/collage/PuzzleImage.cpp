/*
 * Places one picture on the free-collage canvas. BuildFramed frames the source into m_framed.
 * Transform then maps it onto the quadrilateral of the four corners, producing m_transformed, and
 * m_cornerMask marks which of its pixels lie inside. SetCorner is the path for turning and
 * scaling: it places all four corners about the centre using the angles taken by ResetCorners,
 * recomputes the shadow lines and calls Transform; rotation and reframing go through it too.
 * MoveBy only shifts coordinates, because the transformed bitmap and mask are kept in local
 * coordinates at m_offset. DrawOnto paints the shadow strokes and then blends the picture.
 */
#include "collage/PuzzleImage.h"

#include "collage/BitmapPainter.h"
#include "collage/PictureFiles.h"
#include "collage/ShapeGeometry.h"
#include "raster/PixelOperations.h"
#include "raster/Rounding.h"
#include "raster/Shapes.h"

#include <QTransform>
#include <algorithm>
#include <cmath>
#include <numbers>
#include <stdexcept>
#include <string>

namespace ornell {

namespace {

constexpr double kPi = std::numbers::pi;
// Corner-mask value for pixels inside the quadrilateral; DrawOnto compares mask pixels against it
// exactly.
constexpr Color32 kMaskInside = 0xFFFFFFFF;

// Angle of p seen from the centre in radians, in -pi .. pi; with y growing downward, positive
// angles turn clockwise on screen.
double AngleFrom(PointF32 centre, Point p) {
    return std::atan2(p.y - static_cast<double>(centre.y), p.x - static_cast<double>(centre.x));
}

// Where the other corners go when corner k is dragged, as angles from the centre: the
// pointer's angle, plus half a turn or not, plus one of the two corner angles.
enum class CornerAngle { None, A01, A12 };
struct CornerRule {
    bool halfTurn;
    CornerAngle angle;
};
// Row k is the dragged corner, column j the corner being placed; the diagonal is unused since the
// dragged corner takes the pointer itself. P2 lies opposite P0 and P3 opposite P1, so for k = 0, j
// = 1 the angle theta + pi + angle12 equals P1's angle when theta is P0's.
constexpr CornerRule kCornerRules[4][4] = {
    {{}, {true, CornerAngle::A12}, {true, CornerAngle::None}, {false, CornerAngle::A12}},
    {{false, CornerAngle::A01}, {}, {true, CornerAngle::A01}, {true, CornerAngle::None}},
    {{true, CornerAngle::None}, {false, CornerAngle::A12}, {}, {true, CornerAngle::A12}},
    {{true, CornerAngle::A01}, {true, CornerAngle::None}, {false, CornerAngle::A01}, {}},
};

// The shadow line along each edge A -> B: (a, b, c) = how much shorter than the edge, how
// far along from A it starts, how far outward it lies.
struct ShadowRule {
    int shorter, along, outward;
};
// Index i is the edge from corner i to corner i + 1, so on an unturned picture 0 is the top, 1 the
// right, 2 the bottom and 3 the left.
constexpr ShadowRule kShadowRules[4] = {{2, 8, 1}, {4, 8, 1}, {6, 3, 1}, {8, 2, 1}};

// The strokes of the drop shadow: which shadow line, its width, fill and edge colours.
struct ShadowStroke {
    int line;
    int width;
    Color32 fill;
    Color32 edge;
};
// Drawn in this order; the right and bottom strokes are wider than the top and left ones.
constexpr ShadowStroke kShadowStrokes[4] = {
    {0, 2, 0x1F0F0F0F, 0x1F0F0F0F},  // top
    {3, 2, 0x1F0F0F0F, 0x1F0F0F0F},  // left
    {1, 10, 0x2F000000, 0x0F0F0F0F}, // right
    {2, 9, 0x2F000000, 0x0F0F0F0F},  // bottom
};

} // namespace

// Order matters: BuildFramed needs m_aspect from SetSource, and m_transformed starts as a copy of
// m_framed so that it matches the unturned corners at offset (0, 0) that ResetCorners sets.
// m_fixedInnerWidth uses the already clamped border width, which the member order allows.
PuzzleImage::PuzzleImage(PuzzleImageOwner* owner, bool shadow, bool borderEnabled, int borderWidth,
                         Color32 borderColor, const std::string& fileName)
    : m_tool(owner)
    , m_borderWidth(std::clamp(borderWidth, 2, 100))
    , m_fixedInnerWidth(25 * m_borderWidth)
    , m_borderColor(borderColor)
    , m_borderEnabled(borderEnabled)
    , m_shadowEnabled(shadow) {
    SetSource(ReadCollagePictureOrThrow(fileName, "TPuzzleImage.Create"), fileName);
    BuildFramed();
    m_transformed = m_framed;
    m_transformed.drawMode = DrawMode::Blend;
    ResetCorners();
    BuildCornerMask();
}

void PuzzleImage::SetSource(Bitmap32 source, const std::string& fileName) {
    m_source = std::move(source);
    m_fileName = fileName;
    // Height over width, so above 1 for a portrait picture.
    m_aspect = static_cast<float>(m_source.Height()) / static_cast<float>(m_source.Width());
}

void PuzzleImage::BuildFramed() {
    m_framed = m_source;
    if (!m_borderEnabled || m_borderStyle == 0) return;
    const int bw = m_borderWidth;
    const int sw = m_source.Width(), sh = m_source.Height();
    if (m_borderStyle == 1) {
        int iw, ih;
        // The framed picture keeps the source's shorter side and the inside keeps the source's
        // proportions. For 400 x 600 with border 10: aspect 1.5, inside 380 x 570, framed 400 x
        // 590.
        if (m_aspect > 1) {
            iw = sw - 2 * bw;
            ih = RoundToInt(static_cast<double>(m_aspect) * iw);
        } else {
            ih = sh - 2 * bw;
            iw = RoundToInt(ih / static_cast<double>(m_aspect));
        }
        // A picture too small for its border keeps no border.
        if (iw < 1 || ih < 1) return;
        m_framed.SetSize(iw + 2 * bw, ih + 2 * bw);
        m_framed.Clear(m_borderColor);
        const Rect inner{bw, bw, bw + iw, bw + ih};
        m_framed.FillRect(inner, 0);
        StretchBilinear(m_framed, inner, m_source, m_source.BoundsRect());
        return;
    }
    // Instant-photo look: the size depends on the border width only, the bottom margin is
    // four times the others, and the picture is cropped to the inside's proportions.
    const int w = m_fixedInnerWidth + 2 * bw, h = w * 4 / 3;
    m_framed.SetSize(w, h);
    m_framed.Clear(m_borderColor);
    const Rect inner{bw, bw, w - bw, h - 4 * bw};
    // The crop takes the source's shorter side as its height, centred, with the inside's ratio for
    // its width; the inside is taller than wide, so cropWidth stays below m and within the source.
    // For 800 x 600 into 250 x 310: m = 600, cropWidth = 483, crop {158, 0, 641, 600}.
    const int m = std::min(sw, sh);
    const int cropWidth = inner.Width() * m / inner.Height();
    const Rect crop{(sw - cropWidth) / 2, (sh - m) / 2, (sw - cropWidth) / 2 + cropWidth,
                    (sh - m) / 2 + m};
    m_framed.FillRect(inner, 0);
    StretchBilinear(m_framed, inner, m_source, crop);
}

void PuzzleImage::ResetCorners() {
    const int w = m_framed.Width(), h = m_framed.Height();
    // The corners sit on the outermost pixels while the centre is half the size: for 400 x 300 the
    // corners are (0,0), (399,0), (399,299), (0,299) and the centre is (200,150).
    m_corners = {Point{0, 0}, Point{w - 1, 0}, Point{w - 1, h - 1}, Point{0, h - 1}};
    m_offset = {0, 0};
    m_center = {static_cast<float>(w) / 2, static_cast<float>(h) / 2};
    m_radius = static_cast<float>(std::hypot(m_center.x, m_center.y));
    // These two angles fix the rectangle's proportions for every later SetCorner. For 400 x 300,
    // P0 lies at about -143.1 degrees and P1 at -37.0, so angle01 is about -106.1; with P2 at
    // 36.8, angle12 is about -73.8.
    m_angle01 =
        static_cast<float>(AngleFrom(m_center, m_corners[0]) - AngleFrom(m_center, m_corners[1]));
    m_angle12 =
        static_cast<float>(AngleFrom(m_center, m_corners[1]) - AngleFrom(m_center, m_corners[2]));
    // ApplyRotation places P0 at minus this angle for 0 degrees, which is P0's unturned position
    // to within about a pixel.
    m_refAngle = static_cast<float>(AngleFrom(m_center, m_corners[3]));
    ComputeShadowLines();
}

void PuzzleImage::ComputeShadowLines() {
    auto round = [](double v) { return RoundToInt(v); };
    for (int i = 0; i < 4; ++i) {
        const Point a = m_corners[static_cast<std::size_t>(i)];
        const Point b = m_corners[static_cast<std::size_t>((i + 1) % 4)];
        const ShadowRule& rule = kShadowRules[i];
        // With y down, the normal at theta - pi/2 points out of the picture for corners in P0..P3
        // order: on the top edge theta is 0 and the normal is (0, -1).
        const double theta = std::atan2(b.y - a.y, b.x - a.x);
        const double ux = std::cos(theta), uy = std::sin(theta);
        const double nx = std::cos(theta - kPi / 2), ny = std::sin(theta - kPi / 2);
        // The line runs from `along` past A to `shorter` before B, shifted outward. On the top
        // edge of an unturned 400-wide picture: length 399 - 2 = 397, start (8, -1), end (397,
        // -1).
        const int length = round(std::hypot(b.x - a.x, b.y - a.y)) - rule.shorter;
        const Point start{a.x + round(rule.along * ux) + round(rule.outward * nx),
                          a.y + round(rule.along * uy) + round(rule.outward * ny)};
        const Point end{start.x + round(length * ux) - round(rule.along * ux),
                        start.y + round(length * uy) - round(rule.along * uy)};
        m_shadowLines[static_cast<std::size_t>(i)] = {start, end};
    }
}

void PuzzleImage::SetCorner(int k, Point point, bool notify) {
    // An index outside 0 .. 3 is ignored.
    if (k < 0 || k > 3) return;
    const double dx = point.x - static_cast<double>(m_center.x);
    const double dy = point.y - static_cast<double>(m_center.y);
    if (dx == 0 && dy == 0) return;
    // Every corner is placed at this one radius, so moving a corner away from the centre scales
    // the picture and changing its angle turns it.
    m_radius = static_cast<float>(std::hypot(dx, dy));
    const double theta = std::atan2(dy, dx);
    for (int j = 0; j < 4; ++j) {
        Point& corner = m_corners[static_cast<std::size_t>(j)];
        if (j == k) {
            corner = point;
            continue;
        }
        const CornerRule& rule = kCornerRules[k][j];
        // The other corners keep their angle relative to the dragged one, so the rectangle keeps
        // its proportions up to whole-pixel rounding.
        const double phi = theta + (rule.halfTurn ? kPi : 0) +
                           (rule.angle == CornerAngle::A01   ? m_angle01
                            : rule.angle == CornerAngle::A12 ? m_angle12
                                                             : 0.0);
        corner = {RoundToInt(m_center.x + m_radius * std::cos(phi)),
                  RoundToInt(m_center.y + m_radius * std::sin(phi))};
    }
    const Point& p0 = m_corners[0];
    const Point& p1 = m_corners[1];
    // The rotation is read back from the top edge P0 -> P1 and rounded to whole degrees.
    m_rotation = RoundToInt(std::atan2(p1.y - p0.y, p1.x - p0.x) * 180 / kPi);
    ComputeShadowLines();
    Transform();
    if (notify) Notify();
}

void PuzzleImage::Transform() {
    int minX = m_corners[0].x, maxX = minX, minY = m_corners[0].y, maxY = minY;
    for (const Point& c : m_corners) {
        minX = std::min(minX, c.x);
        maxX = std::max(maxX, c.x);
        minY = std::min(minY, c.y);
        maxY = std::max(maxY, c.y);
    }
    // Sizes are 64-bit and compared by division rather than by product, so the check itself cannot
    // overflow; h is at least 1. The throw comes before m_offset or m_transformed change.
    const std::int64_t w = std::int64_t{maxX} - minX + 1, h = std::int64_t{maxY} - minY + 1;
    if (w > kMaxBitmapPixels / h)
        throw std::length_error("a collage picture of " + std::to_string(w) + " x " +
                                std::to_string(h) + " pixels is larger than the bitmap limit");
    m_offset = {minX, minY};
    m_transformed.SetSize(static_cast<int>(w), static_cast<int>(h));
    m_transformed.Clear(0);
    m_transformed.drawMode = DrawMode::Blend;
    QPolygonF corners;
    for (const Point& c : m_corners) corners.append(QPointF(c.x - minX, c.y - minY));
    // A polygon made from a QRectF is closed with five points; mid(0, 4) keeps top-left,
    // top-right, bottom-right and bottom-left, matching P0..P3.
    const QPolygonF frame(QRectF(0, 0, m_framed.Width(), m_framed.Height()));
    QTransform map;
    // If no mapping exists, as for a degenerate quadrilateral, the transformed bitmap stays
    // cleared to 0.
    if (QTransform::quadToQuad(frame.mid(0, 4), corners, map)) {
        QImage target = ImageView(m_transformed);
        QPainter painter(&target);
        painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
        painter.setTransform(map);
        painter.drawImage(0, 0, ConstImageView(m_framed));
    }
    BuildCornerMask();
}

void PuzzleImage::BuildCornerMask() {
    m_cornerMask.SetSizeFrom(m_transformed);
    // Opaque black outside the quadrilateral, kMaskInside inside; the mask is sized like
    // m_transformed, so both use m_offset.
    m_cornerMask.Clear(0xFF000000);
    std::array<Point, 4> local;
    for (std::size_t i = 0; i < 4; ++i)
        local[i] = {m_corners[i].x - m_offset.x, m_corners[i].y - m_offset.y};
    FillPolygon(m_cornerMask, local, kMaskInside);
}

void PuzzleImage::MoveBy(int dx, int dy) {
    // Only coordinates move; the transformed bitmap and the mask are local, so nothing is redrawn.
    m_offset = OffsetPoint(m_offset, dx, dy);
    m_center = {m_center.x + dx, m_center.y + dy};
    for (Point& c : m_corners) c = OffsetPoint(c, dx, dy);
    for (auto& line : m_shadowLines)
        for (Point& p : line) p = OffsetPoint(p, dx, dy);
}

void PuzzleImage::ApplyRotation(int degrees) {
    // P0 is placed at the current radius, so the picture keeps its size while it turns; notify is
    // false and the caller decides.
    const double phi = degrees * kPi / 180 - m_refAngle;
    SetCorner(0,
              {RoundToInt(m_center.x + m_radius * std::cos(phi)),
               RoundToInt(m_center.y + m_radius * std::sin(phi))},
              false);
    // The angle read back from whole-pixel corners can be a degree or two off. The rotation
    // asked for stays, or every rebuild of the border would turn the picture further.
    m_rotation = degrees;
}

void PuzzleImage::SetRotation(int degrees) {
    m_rotation = std::clamp(degrees, -180, 180);
    ApplyRotation(m_rotation);
    Notify();
}

void PuzzleImage::SetOpacity(int opacity) {
    opacity = std::clamp(opacity, 0, 255);
    // An unchanged value does not make the owner draw again.
    if (opacity == m_opacity) return;
    m_opacity = opacity;
    Notify();
}

void PuzzleImage::Reframe() {
    // ResetCorners puts the picture back unturned at (0, 0) at the framed picture's own size, so a
    // size set by dragging corners is not kept; centre and rotation are saved first.
    const PointF32 centre = m_center;
    const int rotation = m_rotation;
    BuildFramed();
    ResetCorners();
    // Moving by the rounded difference returns the centre to within half a pixel; ApplyRotation
    // then turns it and rebuilds the transformed bitmap.
    MoveBy(RoundToInt(static_cast<double>(centre.x) - m_center.x),
           RoundToInt(static_cast<double>(centre.y) - m_center.y));
    ApplyRotation(rotation);
}

void PuzzleImage::SetBorderEnabled(bool enabled) {
    if (enabled == m_borderEnabled) return;
    m_borderEnabled = enabled;
    // Each switch, on or off, resets the style to 1.
    m_borderStyle = 1;
    Reframe();
}

void PuzzleImage::SetBorderStyle(int style) {
    if (style == m_borderStyle || style < 0 || style > 2) return;
    m_borderStyle = style;
    Reframe();
    Notify();
}

void PuzzleImage::SetBorderWidth(int width) {
    width = std::clamp(width, 2, 100);
    if (width == m_borderWidth) return;
    m_borderWidth = width;
    m_fixedInnerWidth = 25 * width;
    // Without a border, only the stored values change. Otherwise the new framed picture is mapped
    // into the current corners.
    if (m_borderStyle == 0 || !m_borderEnabled) return;
    BuildFramed();
    Transform();
}

void PuzzleImage::SetBorderColor(Color32 color) {
    m_borderColor = color;
    // This also runs without a border, where BuildFramed only copies the source.
    BuildFramed();
    Transform();
}

void PuzzleImage::FlipHorizontal() {
    // The source itself is flipped, so the flip lasts through later reframes.
    FlipBitmap(m_source, kFlipHorizontal);
    BuildFramed();
    Transform();
    Notify();
}

void PuzzleImage::FlipVertical() {
    FlipBitmap(m_source, kFlipVertical);
    BuildFramed();
    Transform();
    Notify();
}

void PuzzleImage::ReplaceFile(const std::string& fileName, bool notify) {
    // The file is read before SetSource runs, so a throw leaves the old picture, file name and
    // corners.
    SetSource(ReadCollagePictureOrThrow(fileName, "TPuzzleImage.ReplaceFile"), fileName);
    Reframe();
    if (notify) Notify();
}

bool PuzzleImage::HitTest(Point point) const {
    std::array<FixedPoint, 4> quad;
    for (std::size_t i = 0; i < 4; ++i) quad[i] = ToFixed(m_corners[i].x, m_corners[i].y);
    return InsideEvenOdd(quad, point);
}

bool PuzzleImage::IntersectsRect(const Rect& rect) const {
    const Point rectCorners[] = {{rect.left, rect.top},
                                 {rect.right, rect.top},
                                 {rect.right, rect.bottom},
                                 {rect.left, rect.bottom}};
    for (const Point& p : rectCorners)
        if (HitTest(p)) return true;
    return std::any_of(m_corners.begin(), m_corners.end(),
                       [&](const Point& c) { return InsideRect(rect, c); });
}

void PuzzleImage::DrawOnto(Bitmap32& canvas) {
    // masterAlpha carries the opacity into the final blend.
    m_transformed.drawMode = DrawMode::Blend;
    m_transformed.masterAlpha = static_cast<std::uint8_t>(m_opacity);
    if (m_shadowEnabled) {
        // Only the pixels under the picture are restored, so only those are kept aside.
        const Rect area = Intersect({m_offset.x, m_offset.y, m_offset.x + m_cornerMask.Width(),
                                     m_offset.y + m_cornerMask.Height()},
                                    canvas.BoundsRect());
        // When the picture lies off the canvas, area is empty, the backup is 0 x 0 and the loops
        // do nothing.
        m_backup.SetSize(std::max(area.Width(), 0), std::max(area.Height(), 0));
        for (int y = area.top; y < area.bottom; ++y)
            std::copy_n(canvas.ScanLine(y) + area.left, area.Width(),
                        m_backup.ScanLine(y - area.top));
        {
            BitmapPainter painter(canvas);
            // The strokes lie just outside the edges but, at widths up to 10, also reach into the
            // picture.
            for (const ShadowStroke& stroke : kShadowStrokes) {
                const auto& line = m_shadowLines[static_cast<std::size_t>(stroke.line)];
                QPainterPath path(QPointF(line[0].x, line[0].y));
                path.lineTo(line[1].x, line[1].y);
                StrokeFillAndEdge(painter, path, stroke.width, Qt::RoundJoin, Qt::RoundCap,
                                  stroke.fill, stroke.edge);
            }
        }
        // Putting back the pixels inside the quadrilateral keeps the shadow outside the picture,
        // so it never shows through at lower opacity.
        for (int y = area.top; y < area.bottom; ++y)
            for (int x = area.left; x < area.right; ++x)
                if (m_cornerMask.Pixel(x - m_offset.x, y - m_offset.y) == kMaskInside)
                    canvas.SetPixel(x, y, m_backup.Pixel(x - area.left, y - area.top));
    }
    canvas.Draw(m_offset.x, m_offset.y, m_transformed);
}

void PuzzleImage::Notify() const {
    // A null owner is allowed, and nothing happens then.
    if (m_tool) m_tool->Render();
}

} // namespace ornell
