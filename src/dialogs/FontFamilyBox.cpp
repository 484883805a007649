/*
 * Fills the family list on first focus or popup. The requested family is remembered so that
 * showFamily still takes effect once the list is filled.
 */
#include "dialogs/FontFamilyBox.h"

#include <QFontDatabase>
#include <QSignalBlocker>

namespace ornell {

QStringList choosableFamilies(const QStringList& families) {
    QStringList choosable;
    for (const QString& family : families)
        if (!family.startsWith(QLatin1Char('@'))) choosable.append(family);
    return choosable;
}

void FontFamilyBox::showFamily(const QString& family) {
    m_family = family;
    const QSignalBlocker quiet(this);
    setCurrentIndex(findText(family));
}

void FontFamilyBox::focusInEvent(QFocusEvent* event) {
    fill();
    QComboBox::focusInEvent(event);
}

void FontFamilyBox::showPopup() {
    fill();
    QComboBox::showPopup();
}

void FontFamilyBox::fill() {
    // A list with entries returns at once; an empty one is filled again.
    if (count() > 0) return;
    {
        // Filling is no choice of the user's.
        const QSignalBlocker quiet(this);
        addItems(choosableFamilies(QFontDatabase::families()));
    }
    showFamily(m_family);
}

} // namespace ornell
