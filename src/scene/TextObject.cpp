/*
 * Lays text out with QTextLayout into a painter path and paints that path, clipped to the box,
 * with the shared fill brush and outline pen. The font is rebuilt from family, size and style on
 * each call, and the path on each paint, so setters only need to request a repaint.
 */
#include "scene/TextObject.h"

#include "scene/JsonValues.h"

#include <QPainter>
#include <QTextLayout>
#include <algorithm>

namespace ornell {

TextObject::TextObject() = default;

void TextObject::setText(const QString& text) {
    m_text = text;
    update();
}

QFont TextObject::font() const {
    QFont font(m_family);
    font.setPointSizeF(m_size);
    // Bold and italic combine. Underline and strike-out are styles of their own, never mixed with
    // bold or italic.
    font.setBold(m_style == kBold || m_style == kBoldItalic);
    font.setItalic(m_style == kItalic || m_style == kBoldItalic);
    font.setUnderline(m_style == kUnderline);
    font.setStrikeOut(m_style == kStrikeOut);
    return font;
}

void TextObject::setFontFamily(const QString& family) {
    m_family = family;
    update();
}

void TextObject::setFontSize(double points) {
    // Sizes under one point are raised to 1.
    m_size = std::max(1.0, points);
    update();
}

void TextObject::setFontStyle(int style) {
    // E.g. style 9 or −1 becomes regular.
    m_style = style >= kRegular && style <= kStrikeOut ? style : kRegular;
    update();
}

void TextObject::setWordWrap(bool on) {
    m_wordWrap = on;
    update();
}

QPainterPath TextObject::textPath() const {
    // Lines are laid out first, so that fill and outline trace the very same glyphs.
    QString text = m_text;
    // Both Windows and Unix line ends become Unicode line separators, which QTextLayout treats as
    // forced breaks.
    text.replace(QLatin1String("\r\n"), QString(QChar::LineSeparator));
    text.replace(QLatin1Char('\n'), QChar::LineSeparator);
    const QFont lineFont = font();
    QTextLayout layout(text, lineFont);
    QTextOption option;
    option.setWrapMode(m_wordWrap ? QTextOption::WrapAtWordBoundaryOrAnywhere
                                  : QTextOption::ManualWrap);
    layout.setTextOption(option);
    layout.beginLayout();
    double top = 0;
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        // Without wrap, the width 1e6 keeps every paragraph on one line. With wrap, the width is
        // at least 1, so a zero-width box still lays out.
        line.setLineWidth(m_wordWrap ? std::max(1.0, contentBox(*this).width()) : 1e6);
        line.setPosition(QPointF(0, top));
        // Lines are stacked from the box's top, each moved down by the height of the line before
        // it.
        top += line.height();
    }
    layout.endLayout();
    QPainterPath path;
    for (int i = 0; i < layout.lineCount(); ++i) {
        const QTextLine line = layout.lineAt(i);
        QString part = text.mid(line.textStart(), line.textLength());
        while (!part.isEmpty() && part.back() == QChar::LineSeparator) part.chop(1);
        // addText places text by its baseline, so the line's ascent is added to its top.
        path.addText(QPointF(line.x(), line.y() + line.ascent()), lineFont, part);
    }
    return path;
}

void TextObject::paintContent(QPainter& painter) const {
    painter.save();
    // What does not fit the box is cut off, so that the object never paints outside the
    // area the surface repaints for it.
    painter.setClipRect(
        contentBox(*this).adjusted(-overhang(), -overhang(), overhang(), overhang()),
        Qt::IntersectClip);
    const QPainterPath path = textPath();
    painter.fillPath(path, fillBrush());
    painter.strokePath(path, outlinePen());
    painter.restore();
}

void TextObject::writeProperties(QJsonObject& json) const {
    ShapeObject::writeProperties(json);
    json["text"] = m_text;
    json["family"] = m_family;
    json["size"] = m_size;
    json["style"] = m_style;
    json["wrap"] = m_wordWrap;
}

void TextObject::readProperties(const QJsonObject& json) {
    // The base read comes first and ends in a repaint. Size and style then go through their
    // setters, so the same limits hold as for edits.
    ShapeObject::readProperties(json);
    m_text = json["text"].toString(m_text);
    m_family = json["family"].toString(m_family);
    setFontSize(boundedNumber(json, "size", m_size, 1, 1000));
    setFontStyle(static_cast<int>(boundedNumber(json, "style", m_style, kRegular, kStrikeOut)));
    m_wordWrap = json["wrap"].toBool(m_wordWrap);
}

} // namespace ornell
