/*
 * A fixed-size tool button whose icon is a swatch of its colour. A click opens the colour dialog,
 * and a valid choice goes through setColour, which redraws the swatch and emits.
 */
#include "dialogs/ColourButton.h"

#include <QColorDialog>
#include <QPainter>
#include <QPixmap>

namespace ornell {

ColourButton::ColourButton(Color32 colour, const QString& caption, QWidget* parent)
    : QToolButton(parent)
    , m_colour(colour) {
    setFixedSize(48, 24);
    setIconSize(QSize(38, 14));
    setToolTip(caption);
    setAccessibleName(caption);
    connect(this, &QToolButton::clicked, this, &ColourButton::chooseColour);
    setColour(colour);
}

void ColourButton::setColour(Color32 colour) {
    m_colour = colour;
    QPixmap swatch(iconSize());
    swatch.fill(QColor::fromRgba(colour));
    // The rectangle is shrunk by one pixel so that its right and bottom edges fall inside the
    // swatch.
    QPainter(&swatch).drawRect(swatch.rect().adjusted(0, 0, -1, -1));
    setIcon(QIcon(swatch));
    emit colourChanged(colour);
}

void ColourButton::chooseColour() {
    const QColor chosen = QColorDialog::getColor(QColor::fromRgba(m_colour), this);
    if (chosen.isValid()) setColour(chosen.rgba());
}

} // namespace ornell
