#pragma once

#include "scene/ShapeObject.h"

#include <QFont>
#include <QString>

namespace ornell {

// The font styles of the editor's style list, by index.
enum FontStyle { kRegular, kBold, kItalic, kBoldItalic, kUnderline, kStrikeOut };

// Text in the box, from its top-left corner, in lines broken at the box's width when word
// wrap is on. The fill colours the glyphs; the outline, when on, traces them. A new text uses
// "Tahoma" (or what Qt puts in its place) at 11 points, regular, without word wrap.
class TextObject : public ShapeObject {
public:
    TextObject();
    QString kind() const override { return QStringLiteral("text"); }

    const QString& text() const { return m_text; }
    void setText(const QString& text);
    // The family, the size and the style together.
    QFont font() const;
    QString fontFamily() const { return m_family; }
    void setFontFamily(const QString& family);
    double fontSize() const { return m_size; }
    void setFontSize(double points);
    // One of FontStyle, 0 … 5; other values are taken as regular.
    int fontStyle() const { return m_style; }
    void setFontStyle(int style);
    bool wordWrap() const { return m_wordWrap; }
    void setWordWrap(bool on);

    // The glyphs' outline laid out in the box.
    QPainterPath textPath() const;

    void paintContent(QPainter& painter) const override;
    void writeProperties(QJsonObject& json) const override;
    void readProperties(const QJsonObject& json) override;

private:
    QString m_text;
    QString m_family = QStringLiteral("Tahoma");
    double m_size = 11;
    int m_style = kRegular;
    bool m_wordWrap = false;
};

} // namespace ornell
