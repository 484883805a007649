/*
 * Writes drawing objects as text and reads them back, for copying and pasting. The text is a
 * header line, then one line per object: the kind's name, then space-separated key=value words. A
 * picture travels as PNG in base64. Reading is all or nothing: an oversized text, a wrong header,
 * too many objects, a line not understood, or pictures over the shared pixel allowance all give an
 * empty list. Every read stays within the size limits below.
 */
#include "dialogs/DrawObjectText.h"

#include "raster/ImageIO.h"
#include "rasterqt/BitmapImage.h"

#include <QByteArray>
#include <QLocale>
#include <QStringTokenizer>
#include <array>
#include <cmath>
#include <map>
#include <optional>

namespace ornell {
namespace {

// The first line must equal this exactly, or nothing is read.
const QString kHeader = QStringLiteral("ornell-draw-objects 1");
// Far beyond any picture, near enough that drawing stays exact and quick.
constexpr double kMaxCoordinate = 1e6;
// Caps on the outline width and on the angle's size in degrees accepted when reading.
constexpr double kMaxWidth = 1000;
constexpr double kMaxAngle = 360;

struct KindName {
    DrawObjectKind kind;
    const char16_t* name;
};
// Names are matched exactly and case-sensitively when reading; a kind missing here would be
// written with an empty name.
constexpr std::array<KindName, 12> kKindNames{{
    {DrawObjectKind::Line, u"line"},
    {DrawObjectKind::Bezier, u"bezier"},
    {DrawObjectKind::WideBezier, u"wide-bezier"},
    {DrawObjectKind::Rectangle, u"rectangle"},
    {DrawObjectKind::Ellipse, u"ellipse"},
    {DrawObjectKind::Diamond, u"diamond"},
    {DrawObjectKind::Star, u"star"},
    {DrawObjectKind::Arc, u"arc"},
    {DrawObjectKind::Arrow, u"arrow"},
    {DrawObjectKind::Picture, u"picture"},
    {DrawObjectKind::Polygon, u"polygon"},
    {DrawObjectKind::Point, u"point"},
}};

// The shortest form that reads back to the same double, so a copy and paste keeps positions exact.
QString number(double value) {
    return QString::number(value, 'g', QLocale::FloatingPointShortest);
}

// Eight hex digits of the ARGB value, zero-padded: opaque red is "#ffff0000".
QString colourText(const QColor& colour) {
    return QStringLiteral("#%1").arg(colour.rgba(), 8, 16, QLatin1Char('0'));
}

// Written as "x,y", for example "12.5,3".
QString pointText(QPointF point) {
    return QStringLiteral("%1,%2").arg(number(point.x()), number(point.y()));
}

// Base64 has no spaces or "=" splits that could break the word, because readProperties splits only
// at the first "=".
QString pictureText(const QImage& picture) {
    const Bytes png = EncodePNG(FromQImage(picture));
    return QString::fromLatin1(
        QByteArray(reinterpret_cast<const char*>(png.data()), static_cast<qsizetype>(png.size()))
            .toBase64());
}

// A rectangle reads, for example, "rectangle stroke=#ff000000 fill=#ffffffff width=2 dash=1
// box=10,20,30,40 angle=0". Box kinds write left, top, width and height. Other kinds write their
// points as x,y pairs joined by ";". The dash is the numeric Qt pen style.
QString objectLine(const DrawObject& object) {
    QString line;
    for (const KindName& entry : kKindNames)
        if (entry.kind == object.kind) line = QString::fromUtf16(entry.name);
    line += QStringLiteral(" stroke=%1 fill=%2 width=%3 dash=%4")
                .arg(colourText(object.stroke), colourText(object.fill), number(object.width))
                .arg(int(object.dash));
    if (isBoxKind(object.kind)) {
        line +=
            QStringLiteral(" box=%1,%2 angle=%3")
                .arg(pointText(object.box.topLeft()),
                     pointText({object.box.width(), object.box.height()}), number(object.angle));
    } else {
        QStringList points;
        for (QPointF point : object.points) points << pointText(point);
        line += QStringLiteral(" points=") + points.join(u';');
    }
    if (object.kind == DrawObjectKind::Picture)
        line += QStringLiteral(" png=") + pictureText(object.picture);
    return line;
}

// ---- reading: every helper answers nothing for what it does not understand.

std::optional<double> readNumber(QStringView text, double low, double high) {
    // Rejects text that is not a number, infinities, NaN and anything outside [low, high].
    bool ok = false;
    const double value = text.toDouble(&ok);
    if (!ok || !std::isfinite(value) || value < low || value > high) return std::nullopt;
    return value;
}

std::optional<double> readCoordinate(QStringView text) {
    return readNumber(text, -kMaxCoordinate, kMaxCoordinate);
}

std::optional<QColor> readColour(QStringView text) {
    // Only "#" followed by exactly eight hex digits is accepted.
    if (text.size() != 9 || text.front() != u'#') return std::nullopt;
    bool ok = false;
    const uint rgba = text.mid(1).toUInt(&ok, 16);
    if (!ok) return std::nullopt;
    return QColor::fromRgba(rgba);
}

std::optional<Qt::PenStyle> readDash(QStringView text) {
    bool ok = false;
    const int dash = text.toInt(&ok);
    // Only Qt::SolidLine to Qt::DashDotDotLine are accepted; NoPen and custom dashes are refused.
    if (!ok || dash < Qt::SolidLine || dash > Qt::DashDotDotLine) return std::nullopt;
    return Qt::PenStyle(dash);
}

// `count` numbers separated by commas.
template <std::size_t count>
std::optional<std::array<double, count>> readCoordinates(QStringView text) {
    // Too many parts fail on the first extra one, too few fail after the loop, and an empty part
    // fails as a number: for two values, "1,2,3" and "1" are both refused.
    std::array<double, count> values{};
    std::size_t read = 0;
    for (QStringView part : QStringTokenizer(text, u',')) {
        if (read == count) return std::nullopt;
        const std::optional<double> value = readCoordinate(part);
        if (!value) return std::nullopt;
        values[read++] = *value;
    }
    if (read != count) return std::nullopt;
    return values;
}

std::optional<std::vector<QPointF>> readPoints(QStringView text) {
    std::vector<QPointF> points;
    for (QStringView part : QStringTokenizer(text, u';')) {
        // The count is checked before each point is added, so a line with more than
        // kMaxDrawObjectPoints points is refused.
        if (points.size() == kMaxDrawObjectPoints) return std::nullopt;
        const auto xy = readCoordinates<2>(part);
        if (!xy) return std::nullopt;
        points.emplace_back((*xy)[0], (*xy)[1]);
    }
    return points;
}

std::optional<QRectF> readBox(QStringView text) {
    const auto values = readCoordinates<4>(text);
    // A box with a negative width or height is refused.
    if (!values || (*values)[2] < 0 || (*values)[3] < 0) return std::nullopt;
    return QRectF((*values)[0], (*values)[1], (*values)[2], (*values)[3]);
}

// Reads four bytes, most significant first; the caller has checked that the bytes exist.
std::uint32_t bigEndian32(const QByteArray& bytes, qsizetype at) {
    std::uint32_t value = 0;
    for (qsizetype i = 0; i < 4; ++i) value = value << 8 | static_cast<std::uint8_t>(bytes[at + i]);
    return value;
}

// A PNG whose header says it is small enough, and fits in what is left of the paste's
// `pixels`, is decoded: the size is checked before the decoder allocates for it.
std::optional<QImage> readPicture(QStringView text, std::int64_t& pixels) {
    // Any character that is not valid base64 makes decoding fail, rather than being skipped.
    const auto decoded = QByteArray::fromBase64Encoding(
        text.toLatin1(), QByteArray::Base64Encoding | QByteArray::AbortOnBase64DecodingErrors);
    if (!decoded) return std::nullopt;
    const QByteArray& png = *decoded;
    static const QByteArray signature("\x89PNG\r\n\x1a\n", 8);
    // Checks the 8-byte PNG signature and that the first chunk is IHDR, whose width and height sit
    // at bytes 16 and 20.
    if (png.size() < 24 || !png.startsWith(signature) || png.mid(12, 4) != "IHDR")
        return std::nullopt;
    const std::uint32_t width = bigEndian32(png, 16);
    const std::uint32_t height = bigEndian32(png, 20);
    const auto limit = static_cast<std::uint32_t>(kMaxDrawObjectPictureSide);
    // A zero side, a side over the limit, or more pixels than are left all refuse the picture.
    // With 5000 pixels left, a 50×40 picture fits and leaves 3000.
    if (width == 0 || height == 0 || width > limit || height > limit ||
        std::int64_t{width} * height > pixels)
        return std::nullopt;
    pixels -= std::int64_t{width} * height;
    // A paste that is not understood is simply not pasted: the reason is not told.
    std::string ignored;
    const std::optional<Bitmap32> picture = DecodePNG(
        std::span(reinterpret_cast<const std::uint8_t*>(png.data()), std::size_t(png.size())),
        &ignored);
    // A PNG that fails to decode, or whose decoded size differs from its header, is refused.
    if (!picture || picture->Width() != int(width) || picture->Height() != int(height))
        return std::nullopt;
    return ToQImage(*picture);
}

std::optional<DrawObjectKind> readKind(QStringView text) {
    for (const KindName& entry : kKindNames)
        if (text == QStringView(entry.name)) return entry.kind;
    return std::nullopt;
}

using Properties = std::map<QString, QStringView>;

// The key=value words of an object's line; a key given twice, or a word without "=", is not
// understood.
std::optional<Properties> readProperties(QStringView words) {
    Properties properties;
    for (QStringView word : QStringTokenizer(words, u' ')) {
        if (word.isEmpty()) continue;
        const qsizetype equals = word.indexOf(u'=');
        if (equals <= 0) return std::nullopt;
        if (!properties.emplace(word.left(equals).toString(), word.mid(equals + 1)).second)
            return std::nullopt;
    }
    return properties;
}

// Takes a property out; a missing one is empty, which no value reader accepts.
QStringView take(Properties& properties, const char* key) {
    const auto found = properties.find(QString::fromLatin1(key));
    if (found == properties.end()) return {};
    const QStringView value = found->second;
    properties.erase(found);
    return value;
}

// Takes only the keys that belong to the kind's geometry; any other key stays in the map for
// readObject to refuse.
bool readGeometry(DrawObject& object, Properties& properties, std::int64_t& pixels) {
    if (isBoxKind(object.kind)) {
        const auto box = readBox(take(properties, "box"));
        const auto angle = readNumber(take(properties, "angle"), -kMaxAngle, kMaxAngle);
        if (!box || !angle) return false;
        object.box = *box;
        object.angle = *angle;
        // A png key is read only for pictures; on any other kind it is left over, which refuses
        // the line.
        if (object.kind != DrawObjectKind::Picture) return true;
        const auto picture = readPicture(take(properties, "png"), pixels);
        if (!picture) return false;
        object.picture = *picture;
        return true;
    }
    auto points = readPoints(take(properties, "points"));
    if (!points || !hasValidPointCount(object.kind, points->size())) return false;
    object.points = std::move(*points);
    return true;
}

// The kind is the word before the first space. Stroke, fill, width and dash are required for every
// kind. The line is refused if any key remains after the geometry has been taken.
std::optional<DrawObject> readObject(QStringView line, std::int64_t& pixels) {
    const qsizetype space = line.indexOf(u' ');
    if (space < 0) return std::nullopt;
    const std::optional<DrawObjectKind> kind = readKind(line.first(space));
    if (!kind) return std::nullopt;
    auto properties = readProperties(line.mid(space + 1));
    if (!properties) return std::nullopt;
    DrawObject object;
    object.kind = *kind;
    const auto stroke = readColour(take(*properties, "stroke"));
    const auto fill = readColour(take(*properties, "fill"));
    const auto width = readNumber(take(*properties, "width"), 0, kMaxWidth);
    const auto dash = readDash(take(*properties, "dash"));
    if (!stroke || !fill || !width || !dash || !readGeometry(object, *properties, pixels) ||
        !properties->empty())
        return std::nullopt;
    object.stroke = *stroke;
    object.fill = *fill;
    object.width = *width;
    object.dash = *dash;
    return object;
}

} // namespace

// Each line, the header included, ends in "\n".
QString writeDrawObjects(const std::vector<DrawObject>& objects) {
    QString text = kHeader + QLatin1Char('\n');
    for (const DrawObject& object : objects) text += objectLine(object) + QLatin1Char('\n');
    return text;
}

// The pixel allowance is shared by every picture in one paste.
std::vector<DrawObject> readDrawObjects(const QString& text) {
    if (text.size() > kMaxDrawObjectText) return {};
    std::vector<DrawObject> objects;
    std::int64_t pixels = kMaxDrawObjectPicturePixels;
    bool first = true;
    for (QStringView line : QStringTokenizer(text, u'\n')) {
        // A trailing carriage return is dropped, so text with Windows line ends reads the same.
        if (line.endsWith(u'\r')) line.chop(1);
        if (first) {
            if (line != kHeader) return {};
            first = false;
            continue;
        }
        if (line.trimmed().isEmpty()) continue;
        // The limit is checked before reading the next line, so one object more than
        // kMaxDrawObjects refuses the whole paste.
        if (objects.size() == kMaxDrawObjects) return {};
        std::optional<DrawObject> object = readObject(line, pixels);
        if (!object) return {};
        objects.push_back(std::move(*object));
    }
    return objects;
}

} // namespace ornell
