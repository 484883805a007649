#include "scene/PathData.h"

#include <QPointF>
#include <array>
#include <charconv>
#include <cmath>
#include <initializer_list>
#include <numbers>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace ornell {
namespace {

// Path text comes from resources, files and the clipboard. Our own outlines stay far below
// these bounds; anything beyond them is not an outline a person drew.
constexpr qsizetype kMaxPathTextLength = qsizetype{1} << 20;
constexpr int kMaxPathElements = 1 << 18;
// Every number written in the text, and every point the commands reach, so that whatever
// was read can be written and read again.
constexpr double kMaxCoordinate = 1e6;
// Radii below this draw an arc as the straight line SVG draws for zero radii; smaller ones
// would overflow the arc's centre computation.
constexpr double kMinArcRadius = 1e-6;

bool isDigit(QChar c) {
    return c >= u'0' && c <= u'9';
}

bool isSeparator(QChar c) {
    return c == u' ' || c == u',';
}

// How many numbers one coordinate group of a command holds.
std::optional<int> groupSize(QChar command) {
    switch (command.toUpper().unicode()) {
    case u'M':
    case u'L':
    case u'T':
        return 2;
    case u'H':
    case u'V':
        return 1;
    case u'C':
        return 6;
    case u'S':
    case u'Q':
        return 4;
    case u'A':
        return 7;
    case u'Z':
        return 0;
    default:
        return std::nullopt;
    }
}

// Outlines fill as SVG fills them: by the nonzero winding rule.
QPainterPath windingPath() {
    QPainterPath path;
    path.setFillRule(Qt::WindingFill);
    return path;
}

bool isSound(QPointF point) {
    return std::abs(point.x()) <= kMaxCoordinate && std::abs(point.y()) <= kMaxCoordinate;
}

// The text without the characters that are removed before parsing; nothing when it is too
// long or holds a character no path uses.
std::optional<QString> cleaned(QStringView text) {
    if (text.size() > kMaxPathTextLength) return std::nullopt;
    QString out;
    out.reserve(text.size());
    for (const QChar c : text) {
        if (c == u'\r' || c == u'\n' || c == u'\t') continue;
        if (c.unicode() > 0x7F) return std::nullopt;
        out.append(c);
    }
    return out;
}

// Reads the cleaned text command by command into a path. Any fault ends the read with no
// path; each step moves forward through the text, so the read ends after at most one pass.
class PathReader {
public:
    explicit PathReader(const QString& text)
        : m_text(text) {}

    std::optional<QPainterPath> read() {
        skipSeparators();
        while (m_pos < m_text.size()) {
            const QChar command = m_text[m_pos++];
            if (!readCommand(command)) return std::nullopt;
        }
        if (m_path.isEmpty()) return QPainterPath();
        return m_path;
    }

private:
    bool readCommand(QChar command) {
        const std::optional<int> size = groupSize(command);
        if (!size) return false;
        skipSeparators();
        if (*size == 0) {
            close();
            return !startsNumber();
        }
        // Further groups repeat the command; after a move they are lines.
        QChar current = command;
        do {
            std::array<double, 7> numbers{};
            if (!readGroup(current, std::span(numbers).first(*size))) return false;
            if (!draw(current, numbers)) return false;
            if (m_path.elementCount() > kMaxPathElements) return false;
            if (current == u'M') current = u'L';
            if (current == u'm') current = u'l';
        } while (startsNumber());
        return true;
    }

    void skipSeparators() {
        while (m_pos < m_text.size() && isSeparator(m_text[m_pos])) ++m_pos;
    }

    bool startsNumber() const {
        if (m_pos >= m_text.size()) return false;
        const QChar c = m_text[m_pos];
        return isDigit(c) || c == u'-' || c == u'+' || c == u'.';
    }

    // A decimal number with optional sign and fraction, and the separators after it.
    std::optional<double> number() {
        const qsizetype start = m_pos;
        if (m_pos < m_text.size() && (m_text[m_pos] == u'-' || m_text[m_pos] == u'+')) ++m_pos;
        qsizetype digits = 0;
        while (m_pos < m_text.size() && isDigit(m_text[m_pos])) ++m_pos, ++digits;
        if (m_pos < m_text.size() && m_text[m_pos] == u'.') {
            ++m_pos;
            while (m_pos < m_text.size() && isDigit(m_text[m_pos])) ++m_pos, ++digits;
        }
        if (digits == 0) return std::nullopt;
        std::string token = m_text.sliced(start, m_pos - start).toStdString();
        if (token.front() == '+') token.erase(0, 1);
        double value = 0;
        const auto [end, error] = std::from_chars(token.data(), token.data() + token.size(), value);
        if (error != std::errc() || end != token.data() + token.size()) return std::nullopt;
        if (!(std::abs(value) <= kMaxCoordinate)) return std::nullopt;
        skipSeparators();
        return value;
    }

    // An arc flag: one "0" or "1", which needs no separator after it.
    std::optional<double> flag() {
        if (m_pos >= m_text.size()) return std::nullopt;
        const QChar c = m_text[m_pos];
        if (c != u'0' && c != u'1') return std::nullopt;
        ++m_pos;
        skipSeparators();
        return c == u'1' ? 1.0 : 0.0;
    }

    bool readGroup(QChar command, std::span<double> numbers) {
        for (std::size_t i = 0; i < numbers.size(); ++i) {
            const bool isFlag = command.toUpper() == u'A' && (i == 3 || i == 4);
            const std::optional<double> value = isFlag ? flag() : number();
            if (!value) return false;
            numbers[i] = *value;
        }
        return true;
    }

    QPointF point(QChar command, double x, double y) const {
        return command.isLower() ? m_current + QPointF(x, y) : QPointF(x, y);
    }

    bool draw(QChar command, const std::array<double, 7>& n) {
        const bool smoothBefore = m_lastWasCubic;
        m_lastWasCubic = false;
        switch (command.toUpper().unicode()) {
        case u'M':
            return moveTo(point(command, n[0], n[1]));
        case u'L':
            return lineTo(point(command, n[0], n[1]));
        case u'H':
            return lineTo({command.isLower() ? m_current.x() + n[0] : n[0], m_current.y()});
        case u'V':
            return lineTo({m_current.x(), command.isLower() ? m_current.y() + n[0] : n[0]});
        case u'C':
            return cubicTo(point(command, n[0], n[1]), point(command, n[2], n[3]),
                           point(command, n[4], n[5]));
        case u'S':
            return cubicTo(smoothBefore ? 2 * m_current - m_lastControl : m_current,
                           point(command, n[0], n[1]), point(command, n[2], n[3]));
        case u'A':
            return arcTo(n[0], n[1], n[2], n[3] != 0, n[4] != 0, point(command, n[5], n[6]));
        default:
            // Quadratic curves are read and skipped: they draw nothing and leave the current
            // point where it was.
            return true;
        }
    }

    bool moveTo(QPointF to) {
        if (!isSound(to)) return false;
        m_path.moveTo(to);
        m_current = m_subpathStart = to;
        m_open = true;
        return true;
    }

    // Starts a subpath where the last one closed when a drawing command follows a close.
    void openSubpath() {
        if (m_open) return;
        m_path.moveTo(m_current);
        m_subpathStart = m_current;
        m_open = true;
    }

    bool lineTo(QPointF to) {
        if (!isSound(to)) return false;
        openSubpath();
        m_path.lineTo(to);
        m_current = to;
        return true;
    }

    bool cubicTo(QPointF c1, QPointF c2, QPointF to) {
        if (!isSound(c1) || !isSound(c2) || !isSound(to)) return false;
        openSubpath();
        m_path.cubicTo(c1, c2, to);
        m_current = to;
        m_lastControl = c2;
        m_lastWasCubic = true;
        return true;
    }

    void close() {
        m_lastWasCubic = false;
        if (!m_open) return;
        m_path.closeSubpath();
        m_current = m_subpathStart;
        m_open = false;
    }

    // An elliptical arc from the current point, drawn as cubic pieces of at most a quarter
    // turn each (the endpoint-to-centre conversion of SVG).
    bool arcTo(double rx, double ry, double angle, bool large, bool sweep, QPointF to) {
        if (!isSound(to)) return false;
        if (to == m_current) return true;
        rx = std::abs(rx);
        ry = std::abs(ry);
        if (rx < kMinArcRadius || ry < kMinArcRadius) return lineTo(to);
        const double phi = angle * std::numbers::pi / 180;
        const double cosPhi = std::cos(phi), sinPhi = std::sin(phi);
        const QPointF half = (m_current - to) / 2;
        const double x1 = cosPhi * half.x() + sinPhi * half.y();
        const double y1 = -sinPhi * half.x() + cosPhi * half.y();
        const double lambda = (x1 * x1) / (rx * rx) + (y1 * y1) / (ry * ry);
        if (lambda > 1) {
            rx *= std::sqrt(lambda);
            ry *= std::sqrt(lambda);
        }
        const double rx2 = rx * rx, ry2 = ry * ry;
        const double denominator = rx2 * y1 * y1 + ry2 * x1 * x1;
        const double ratio = (rx2 * ry2 - denominator) / denominator;
        const double coefficient = (large == sweep ? -1 : 1) * std::sqrt(std::max(0.0, ratio));
        const double cx1 = coefficient * rx * y1 / ry;
        const double cy1 = -coefficient * ry * x1 / rx;
        const QPointF mid = (m_current + to) / 2;
        const QPointF centre(cosPhi * cx1 - sinPhi * cy1 + mid.x(),
                             sinPhi * cx1 + cosPhi * cy1 + mid.y());
        const double start = std::atan2((y1 - cy1) / ry, (x1 - cx1) / rx);
        double sweepAngle = std::atan2((-y1 - cy1) / ry, (-x1 - cx1) / rx) - start;
        if (sweep && sweepAngle < 0) sweepAngle += 2 * std::numbers::pi;
        if (!sweep && sweepAngle > 0) sweepAngle -= 2 * std::numbers::pi;
        if (!std::isfinite(sweepAngle) || !std::isfinite(centre.x()) || !std::isfinite(centre.y()))
            return lineTo(to);

        const auto onEllipse = [&](double t, double radiusScale) {
            const double x = rx * radiusScale * std::cos(t), y = ry * radiusScale * std::sin(t);
            return centre + QPointF(cosPhi * x - sinPhi * y, sinPhi * x + cosPhi * y);
        };
        const auto tangent = [&](double t) {
            const double x = -rx * std::sin(t), y = ry * std::cos(t);
            return QPointF(cosPhi * x - sinPhi * y, sinPhi * x + cosPhi * y);
        };
        const int pieces = std::max(
            1, static_cast<int>(std::ceil(std::abs(sweepAngle) / (std::numbers::pi / 2) - 1e-9)));
        const double step = sweepAngle / pieces;
        const double handle = 4.0 / 3.0 * std::tan(step / 4);
        for (int i = 0; i < pieces; ++i) {
            const double t0 = start + i * step, t1 = t0 + step;
            const QPointF end = i + 1 == pieces ? to : onEllipse(t1, 1);
            if (!cubicTo(m_current + handle * tangent(t0), end - handle * tangent(t1), end))
                return false;
        }
        m_lastWasCubic = false;
        return true;
    }

    const QString& m_text;
    qsizetype m_pos = 0;
    QPainterPath m_path = windingPath();
    QPointF m_current;
    QPointF m_subpathStart;
    QPointF m_lastControl;
    bool m_lastWasCubic = false;
    bool m_open = false;
};

// Points as written: three decimals.
QPointF rounded(QPointF point) {
    return {std::round(point.x() * 1000) / 1000, std::round(point.y() * 1000) / 1000};
}

QString number(double value) {
    const QString text = QString::number(value, 'f', 3);
    return text == QLatin1String("-0.000") ? QStringLiteral("0.000") : text;
}

// Writes commands one by one, relative ones measured between the rounded points so that
// reading them back adds up to the same points as the absolute form.
class PathWriter {
public:
    explicit PathWriter(PathCoordinates coordinates)
        : m_relative(coordinates == PathCoordinates::Relative) {}

    void command(char letter, std::initializer_list<QPointF> points) {
        QString part(
            QChar::fromLatin1(m_relative ? static_cast<char>(letter - 'A' + 'a') : letter));
        for (const QPointF point : points) {
            const QPointF written = m_relative ? point - m_current : point;
            if (part.size() > 1) part += u' ';
            part += number(written.x()) + u',' + number(written.y());
        }
        m_parts << part;
        m_current = std::data(points)[points.size() - 1];
        if (letter == 'M') m_subpathStart = m_current;
    }

    // Whether a subpath ending at `point` ends where it started.
    bool returnsToStart(QPointF point) const { return point == m_subpathStart; }

    void close() {
        m_parts << (m_relative ? QStringLiteral("z") : QStringLiteral("Z"));
        m_current = m_subpathStart;
    }

    QString text() const { return m_parts.join(u' '); }

private:
    bool m_relative;
    QPointF m_current;
    QPointF m_subpathStart;
    QStringList m_parts;
};

} // namespace

QPainterPath readPathData(QStringView text) {
    const std::optional<QString> clean = cleaned(text);
    if (!clean) return {};
    return PathReader(*clean).read().value_or(QPainterPath());
}

QString writePathData(const QPainterPath& path, PathCoordinates coordinates) {
    const int count = path.elementCount();
    std::vector<QPointF> points(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        const QPainterPath::Element element = path.elementAt(i);
        if (!std::isfinite(element.x) || !std::isfinite(element.y)) return {};
        points[static_cast<std::size_t>(i)] = rounded(element);
    }
    const auto endsSubpath = [&](int last) {
        return last + 1 == count || path.elementAt(last + 1).isMoveTo();
    };
    PathWriter writer(coordinates);
    for (int i = 0; i < count; ++i) {
        const QPointF point = points[static_cast<std::size_t>(i)];
        const QPainterPath::Element element = path.elementAt(i);
        if (element.isMoveTo()) {
            writer.command('M', {point});
        } else if (element.isLineTo()) {
            // A subpath whose last line returns to its start is written closed.
            if (endsSubpath(i) && writer.returnsToStart(point))
                writer.close();
            else
                writer.command('L', {point});
        } else if (element.isCurveTo() && i + 2 < count) {
            const QPointF end = points[static_cast<std::size_t>(i + 2)];
            writer.command('C', {point, points[static_cast<std::size_t>(i + 1)], end});
            i += 2;
            if (endsSubpath(i) && writer.returnsToStart(end)) writer.close();
        } else {
            return {};
        }
    }
    return writer.text();
}

} // namespace ornell
