// make_outlines FONT_FOLDER OUT_FOLDER
// Writes the built-in outlines as path text into OUT_FOLDER (assets/shapes):
//   RoundBubble.txt, RectangleBubble.txt, CloudBubble.txt, StarBubble.txt — the speech
//   bubbles, drawn here with QPainterPath;
//   Symbol/<set>.txt — six symbol sets, one glyph outline per CR LF line, read through
//   QRawFont (FreeType) from the DejaVu fonts of FONT_FOLDER.
// The build packs these files; it never needs the fonts. To regenerate, with Debian's
// fonts-dejavu-core installed:
//   cmake --build BUILD --target make_outlines
//   BUILD/tools/make_outlines /usr/share/fonts/truetype/dejavu assets/shapes
// The DejaVu fonts are free (the Bitstream Vera licence and its public-domain changes); every
// set below names the font file it is read from.
#include "scene/PathData.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QPainterPath>
#include <QRawFont>
#include <QTransform>
#include <cmath>
#include <cstdio>
#include <numbers>
#include <stdexcept>
#include <utility>
#include <vector>

namespace {

using ornell::PathCoordinates;
using ornell::writePathData;

// Every symbol is scaled, keeping its aspect, so that its larger side fills this box.
constexpr double kSymbolBox = 100;
constexpr int kMaxSymbolsPerSet = 200;
// A glyph read at this size keeps its detail through the rounding to three decimals.
constexpr double kGlyphPixelSize = 1000;
// The handle length of a cubic quarter circle, relative to the radius.
constexpr double kQuarterHandle = 0.5523;

struct CodeRange {
    char32_t first;
    char32_t last;
};

struct SymbolSet {
    const char* fileName;
    const char* fontFile;
    std::vector<CodeRange> ranges;
};

// The sets in the order the archive holds them. Glyphs the font lacks, or that draw nothing,
// are left out; each set ends after kMaxSymbolsPerSet outlines.
const std::vector<SymbolSet>& symbolSets() {
    static const std::vector<SymbolSet> sets{
        {"Arrows.txt",
         "DejaVuSans.ttf",
         {{0x2190, 0x21FF}, {0x27F0, 0x27FF}, {0x2900, 0x297F}, {0x2B00, 0x2B11}}},
        {"Dingbats.txt", "DejaVuSans.ttf", {{0x2701, 0x27BF}}},
        {"Shapes.txt", "DejaVuSans.ttf", {{0x25A0, 0x25FF}, {0x2580, 0x259F}, {0x2B12, 0x2B54}}},
        {"Signs.txt",
         "DejaVuSans.ttf",
         {{0x2605, 0x2606}, {0x2609, 0x260D}, {0x263D, 0x266F}, {0x26B3, 0x26BC}}},
        {"Weather.txt",
         "DejaVuSans.ttf",
         {{0x2600, 0x2604},
          {0x2607, 0x2608},
          {0x260E, 0x263C},
          {0x2670, 0x26B2},
          {0x26BD, 0x26FF}}},
        {"Maths.txt", "DejaVuSans.ttf", {{0x2200, 0x22FF}}},
    };
    return sets;
}

// From the current point round a corner at `corner` to `to`, as a quarter of an ellipse.
void roundCorner(QPainterPath& path, QPointF corner, QPointF to) {
    const QPointF from = path.currentPosition();
    path.cubicTo(from + kQuarterHandle * (corner - from), to + kQuarterHandle * (corner - to), to);
}

// A closed ellipse of four quarters, starting at its top.
void addEllipse(QPainterPath& path, QPointF centre, double rx, double ry) {
    path.moveTo(centre.x(), centre.y() - ry);
    roundCorner(path, centre + QPointF(rx, -ry), centre + QPointF(rx, 0));
    roundCorner(path, centre + QPointF(rx, ry), centre + QPointF(0, ry));
    roundCorner(path, centre + QPointF(-rx, ry), centre + QPointF(-rx, 0));
    roundCorner(path, centre + QPointF(-rx, -ry), centre + QPointF(0, -ry));
    path.closeSubpath();
}

QPointF onEllipse(QPointF centre, double rx, double ry, double degrees) {
    const double t = degrees * std::numbers::pi / 180;
    return centre + QPointF(rx * std::cos(t), ry * std::sin(t));
}

// From the current point along the ellipse to `toDegrees` (y downward, so increasing angles
// turn clockwise on screen), in pieces of at most a quarter turn.
void ellipseArc(QPainterPath& path, QPointF centre, double rx, double ry, double fromDegrees,
                double toDegrees) {
    const int pieces = static_cast<int>(std::ceil(std::abs(toDegrees - fromDegrees) / 90));
    const double step = (toDegrees - fromDegrees) / pieces * std::numbers::pi / 180;
    const double handle = 4.0 / 3.0 * std::tan(step / 4);
    for (int i = 0; i < pieces; ++i) {
        const double t0 = fromDegrees * std::numbers::pi / 180 + i * step, t1 = t0 + step;
        const QPointF d0(-rx * std::sin(t0), ry * std::cos(t0));
        const QPointF d1(-rx * std::sin(t1), ry * std::cos(t1));
        const QPointF end = centre + QPointF(rx * std::cos(t1), ry * std::sin(t1));
        path.cubicTo(path.currentPosition() + handle * d0, end - handle * d1, end);
    }
}

// An ellipse with a curved tail to the lower left: M, C and Z only.
QPainterPath roundBubble() {
    const QPointF centre(100, 62);
    const double rx = 96, ry = 58;
    QPainterPath path;
    path.moveTo(onEllipse(centre, rx, ry, 120));
    ellipseArc(path, centre, rx, ry, 120, 460);
    const QPointF tip(34, 138);
    path.cubicTo(QPointF(72, 126), QPointF(52, 134), tip);
    path.cubicTo(QPointF(42, 128), QPointF(48, 120), path.elementAt(0));
    path.closeSubpath();
    return path;
}

// A rectangle with rounded corners and a straight tail down from its lower edge.
QPainterPath rectangleBubble() {
    const double left = 4, top = 4, right = 196, bottom = 156, radius = 24;
    QPainterPath path;
    path.moveTo(left + radius, top);
    path.lineTo(right - radius, top);
    roundCorner(path, {right, top}, {right, top + radius});
    path.lineTo(right, bottom - radius);
    roundCorner(path, {right, bottom}, {right - radius, bottom});
    path.lineTo(88, bottom);
    path.lineTo(40, 196);
    path.lineTo(56, bottom);
    path.lineTo(left + radius, bottom);
    roundCorner(path, {left, bottom}, {left, bottom - radius});
    path.lineTo(left, top + radius);
    roundCorner(path, {left, top}, {left + radius, top});
    path.closeSubpath();
    return path;
}

// A cloud of bumps round an ellipse, with a short flat stretch at its bottom, and three
// shrinking puffs trailing to the lower left.
QPainterPath cloudBubble() {
    const QPointF centre(106, 72);
    const double rx = 76, ry = 54;
    // Where the bumps meet, once round from the flat stretch at 90 to 100 degrees.
    const std::vector<double> bumps{100, 140, 180, 215, 250, 285, 320, 355, 390, 425, 450};
    QPainterPath path;
    path.moveTo(onEllipse(centre, rx, ry, 90));
    path.lineTo(onEllipse(centre, rx, ry, bumps.front()));
    for (std::size_t i = 1; i < bumps.size(); ++i) {
        const double from = bumps[i - 1], to = bumps[i];
        const double middle = (from + to) / 2;
        const QPointF c1 = onEllipse(centre, rx * 1.28, ry * 1.32, middle - (to - from) / 4);
        const QPointF c2 = onEllipse(centre, rx * 1.28, ry * 1.32, middle + (to - from) / 4);
        path.cubicTo(c1, c2, onEllipse(centre, rx, ry, to));
    }
    path.closeSubpath();
    addEllipse(path, {40, 168}, 13, 9);
    addEllipse(path, {22, 186}, 8, 6);
    addEllipse(path, {9, 195.5}, 4.5, 3.5);
    return path;
}

// A burst of straight spikes with one curved spike as its tail.
QPainterPath starBubble() {
    const QPointF centre(100, 96);
    const int spikes = 14, tailSpike = 8;
    const double outer = 96, inner = 66;
    QPainterPath path;
    for (int i = 0; i < 2 * spikes; ++i) {
        const double degrees = -90 + i * 180.0 / spikes;
        const bool isOuter = i % 2 == 0;
        const QPointF point =
            onEllipse(centre, isOuter ? outer : inner, isOuter ? outer : inner, degrees);
        if (i == 0) {
            path.moveTo(point);
        } else if (i == 2 * tailSpike) {
            const QPointF tip = onEllipse(centre, 104, 104, degrees) + QPointF(-10, 8);
            path.cubicTo(path.currentPosition() + QPointF(-6, 14), tip + QPointF(10, -6), tip);
        } else {
            path.lineTo(point);
        }
    }
    path.closeSubpath();
    return path;
}

// The glyph's outline scaled into the symbol box and centred there; empty when it draws
// nothing.
QPainterPath symbolOutline(const QRawFont& font, char32_t code) {
    if (!font.supportsCharacter(code)) return {};
    const QString text = QString::fromUcs4(&code, 1);
    const QList<quint32> glyphs = font.glyphIndexesForString(text);
    if (glyphs.size() != 1 || glyphs.front() == 0) return {};
    const QPainterPath glyph = font.pathForGlyph(glyphs.front());
    const QRectF bounds = glyph.boundingRect();
    if (glyph.isEmpty() || bounds.width() < 1 || bounds.height() < 1) return {};
    const double scale = kSymbolBox / std::max(bounds.width(), bounds.height());
    QTransform transform;
    transform.translate((kSymbolBox - bounds.width() * scale) / 2,
                        (kSymbolBox - bounds.height() * scale) / 2);
    transform.scale(scale, scale);
    transform.translate(-bounds.left(), -bounds.top());
    return transform.map(glyph);
}

void writeFile(const QString& path, const QString& text) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(text.toUtf8()) < 0 ||
        !file.flush())
        throw std::runtime_error("cannot write " + path.toStdString());
}

void writeBubbles(const QDir& out) {
    if (!out.mkpath(QStringLiteral(".")))
        throw std::runtime_error("cannot make " + out.path().toStdString());
    const std::pair<const char*, QString> bubbles[] = {
        {"RoundBubble.txt", writePathData(roundBubble())},
        {"RectangleBubble.txt", writePathData(rectangleBubble())},
        {"CloudBubble.txt", writePathData(cloudBubble(), PathCoordinates::Relative)},
        {"StarBubble.txt", writePathData(starBubble()).replace(u'Z', u'z')},
    };
    for (const auto& [name, text] : bubbles) writeFile(out.filePath(name), text + "\r\n");
}

void writeSymbolSets(const QDir& fonts, const QDir& out) {
    if (!out.mkpath(QStringLiteral("Symbol")))
        throw std::runtime_error("cannot make the Symbol folder");
    for (const SymbolSet& set : symbolSets()) {
        const QRawFont font(fonts.filePath(set.fontFile), kGlyphPixelSize);
        if (!font.isValid())
            throw std::runtime_error(std::string("cannot read the font ") + set.fontFile);
        QString text;
        int count = 0;
        for (const CodeRange& range : set.ranges)
            for (char32_t code = range.first; code <= range.last && count < kMaxSymbolsPerSet;
                 ++code) {
                const QPainterPath outline = symbolOutline(font, code);
                if (outline.isEmpty()) continue;
                text += writePathData(outline) + "\r\n";
                ++count;
            }
        writeFile(out.filePath(QStringLiteral("Symbol/") + set.fileName), text);
        std::printf("%s: %d outlines from %s\n", set.fileName, count, set.fontFile);
    }
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: make_outlines FONT_FOLDER OUT_FOLDER\n");
        return 2;
    }
    // Fonts need an application, not a screen.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    const QGuiApplication application(argc, argv);
    try {
        const QDir fonts(QString::fromLocal8Bit(argv[1])), out(QString::fromLocal8Bit(argv[2]));
        writeBubbles(out);
        writeSymbolSets(fonts, out);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "make_outlines: %s\n", error.what());
        return 1;
    }
    return 0;
}
