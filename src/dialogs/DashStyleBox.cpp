/*
 * Fills a combo box with one icon-only entry per dash style, each storing the style's enum value
 * as item data that dash and setDash convert to and from. The entries carry no text, so each
 * style's name goes into the accessible-text and tooltip roles instead.
 */
#include "dialogs/DashStyleBox.h"

#include "shell/Lang.h"

#include <QPainter>
#include <QPixmap>

namespace ornell {
namespace {

constexpr QSize kSampleSize(72, 12);

QString dashName(DashStyle dash) {
    switch (dash) {
    case DashStyle::Solid:
        return lang(TextKey::STR_DASH_SOLID);
    case DashStyle::Dash:
        return lang(TextKey::STR_DASH_DASH);
    case DashStyle::Dot:
        return lang(TextKey::STR_DASH_DOT);
    case DashStyle::DashDot:
        return lang(TextKey::STR_DASH_DASH_DOT);
    case DashStyle::DashDotDot:
        return lang(TextKey::STR_DASH_DASH_DOT_DOT);
    }
    // A value outside the five cases gets an empty name.
    return {};
}

QIcon dashSample(DashStyle dash, const QColor& ink) {
    QPixmap sample(kSampleSize);
    sample.fill(Qt::transparent);
    QPainter painter(&sample);
    // The line is drawn in the palette's text colour with flat caps, so the ends do not lengthen
    // the first and last dash.
    painter.setPen(QPen(ink, 2, dashPenStyle(dash), Qt::FlatCap));
    const int y = kSampleSize.height() / 2;
    painter.drawLine(2, y, kSampleSize.width() - 2, y);
    return QIcon(sample);
}

} // namespace

DashStyleBox::DashStyleBox(const std::vector<DashStyle>& order, QWidget* parent)
    : QComboBox(parent) {
    setIconSize(kSampleSize);
    const QColor ink = palette().color(QPalette::Text);
    for (const DashStyle dash : order) {
        const QString name = dashName(dash);
        addItem(dashSample(dash, ink), QString(), static_cast<int>(dash));
        setItemData(count() - 1, name, Qt::AccessibleTextRole);
        setItemData(count() - 1, name, Qt::ToolTipRole);
    }
    // This fires on any change of the current index, including one made by setDash.
    connect(this, &QComboBox::currentIndexChanged, this, [this] { emit dashChosen(dash()); });
}

DashStyle DashStyleBox::dash() const {
    return static_cast<DashStyle>(currentData().toInt());
}

void DashStyleBox::setDash(DashStyle dash) {
    // A style missing from the list gives index -1, which leaves no entry current.
    setCurrentIndex(findData(static_cast<int>(dash)));
}

} // namespace ornell
