/*
 * Gives the zoom buttons their icons. Each icon comes from the icon theme when the theme has one.
 * Otherwise a 32-pixel magnifying glass is drawn here in the palette's button-text colour, with a
 * plus, a minus, a 1:1 or four corners in its lens.
 */
#include "dialogs/ZoomIcons.h"

#include <QGuiApplication>
#include <QPainter>
#include <QPalette>
#include <QPixmap>

namespace ornell {
namespace {

constexpr int kSide = 32;

// A magnifying glass, its lens centred on (13, 13), with `mark` drawn inside the lens.
template <class Mark> QPixmap magnifier(Mark mark) {
    QPixmap pixmap(kSide, kSide);
    // The transparent fill leaves only the strokes visible on the button.
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    // The colour is read once, when the pixmap is drawn.
    const QColor ink = QGuiApplication::palette().color(QPalette::ButtonText);
    painter.setPen(QPen(ink, 2.5, Qt::SolidLine, Qt::RoundCap));
    // The handle runs from (21, 21), about 11.3 from the lens centre, to (28, 28); with its round
    // cap it joins the 9.5-radius ring.
    painter.drawEllipse(QPointF(13, 13), 9.5, 9.5);
    painter.setPen(QPen(ink, 4, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(QPointF(21, 21), QPointF(28, 28));
    // The thinner pen is set again before the mark, so every mark is drawn 2.5 wide.
    painter.setPen(QPen(ink, 2.5, Qt::SolidLine, Qt::RoundCap));
    mark(painter);
    return pixmap;
}

QPixmap drawnIcon(ZoomIcon kind) {
    switch (kind) {
    case ZoomIcon::In:
        return magnifier([](QPainter& p) {
            // The bars reach 4.5 either side of the centre, from 8.5 to 17.5.
            p.drawLine(QPointF(8.5, 13), QPointF(17.5, 13));
            p.drawLine(QPointF(13, 8.5), QPointF(13, 17.5));
        });
    case ZoomIcon::Out:
        return magnifier([](QPainter& p) { p.drawLine(QPointF(8.5, 13), QPointF(17.5, 13)); });
    case ZoomIcon::ActualSize: // "1:1"
        return magnifier([](QPainter& p) {
            p.drawLine(QPointF(9.5, 9), QPointF(9.5, 17));
            p.drawLine(QPointF(16.5, 9), QPointF(16.5, 17));
            // These two points between the upright strokes form the colon; with a round 2.5 pen
            // each shows as a dot.
            p.drawPoint(QPointF(13, 11));
            p.drawPoint(QPointF(13, 15));
        });
    case ZoomIcon::Fit:
        // Fit leaves the switch for the drawing below, which also serves any value outside the
        // enum.
        break;
    }
    // Four corners pointing out: the picture reaches the window's edges.
    return magnifier([](QPainter& p) {
        const QPointF corners[] = {{9, 9}, {17, 9}, {17, 17}, {9, 17}};
        for (const QPointF& corner : corners) {
            // Each stroke runs 3 pixels from a corner towards the lens centre, so corner (9, 9)
            // gets strokes to (12, 9) and (9, 12).
            const double dx = corner.x() < 13 ? 3 : -3;
            const double dy = corner.y() < 13 ? 3 : -3;
            p.drawLine(corner, corner + QPointF(dx, 0));
            p.drawLine(corner, corner + QPointF(0, dy));
        }
    });
}

const char* themeName(ZoomIcon kind) {
    switch (kind) {
    case ZoomIcon::In:
        return "zoom-in";
    case ZoomIcon::Out:
        return "zoom-out";
    case ZoomIcon::ActualSize:
        return "zoom-original";
    case ZoomIcon::Fit:
        break;
    }
    return "zoom-fit-best";
}

} // namespace

QIcon zoomIcon(ZoomIcon kind) {
    // QIcon::fromTheme returns the drawn fallback when the theme has no icon of that name.
    return QIcon::fromTheme(QString::fromLatin1(themeName(kind)), QIcon(drawnIcon(kind)));
}

} // namespace ornell
