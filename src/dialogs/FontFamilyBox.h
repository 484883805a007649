#pragma once

#include <QComboBox>
#include <QString>
#include <QStringList>

namespace ornell {

// The families of `families` a user may choose, in the same order: those whose name starts
// with "@" are the vertical forms of other families and are left out.
QStringList choosableFamilies(const QStringList& families);

// A list of the system's font families, filled the first time it takes the focus, so that a
// dialog that never needs it does not wait for the font database.
class FontFamilyBox : public QComboBox {
    Q_OBJECT

public:
    using QComboBox::QComboBox;

    // Shows `family` when the list holds it, now or once filled, and no entry otherwise;
    // emits nothing.
    void showFamily(const QString& family);

protected:
    void focusInEvent(QFocusEvent* event) override;
    void showPopup() override;

private:
    void fill();

    QString m_family;
};

} // namespace ornell
