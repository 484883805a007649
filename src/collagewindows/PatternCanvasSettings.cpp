/*
 * Edits the pattern page's canvas width and height, and toggles rounded corners and shadow on it.
 * A finished edit is applied and then rewritten from the collage; the same rewrite runs whenever
 * the page reports a resize. onShow refreshes the edits and resets both boxes from the collage.
 */
#include "collagewindows/PatternCanvasSettings.h"

#include "collagewindows/BusyCursor.h"
#include "collagewindows/PatternPage.h"
#include "dialogs/Named.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>
#include <limits>

namespace ornell {

PatternCanvasSettings::PatternCanvasSettings(PatternPage& page, QWidget* parent)
    : SettingsWindow("Canvas", parent)
    , m_page(page)
    , m_width(named("canvasWidth", new QLineEdit(this)))
    , m_height(named("canvasHeight", new QLineEdit(this)))
    , m_rounded(named("roundedCorner", new QCheckBox("Rounded Corner", this)))
    , m_shadow(named("shadow", new QCheckBox("Shadow", this))) {
    body().addWidget(new QLabel("Custom Canvas Settings:", this));
    auto* sizes = new QFormLayout;
    sizes->addRow("Canvas Width:", m_width);
    sizes->addRow("Canvas Height:", m_height);
    body().addLayout(sizes);
    body().addWidget(m_rounded);
    body().addWidget(m_shadow);

    connect(m_width, &QLineEdit::editingFinished, this,
            [this] { applySide(*m_width, &PatternPage::setCanvasWidth); });
    connect(m_height, &QLineEdit::editingFinished, this,
            [this] { applySide(*m_height, &PatternPage::setCanvasHeight); });
    connect(m_rounded, &QCheckBox::toggled, this, [this](bool on) {
        BusyCursor busy;
        m_page.setRoundedCorner(on);
    });
    connect(m_shadow, &QCheckBox::toggled, this, [this](bool on) {
        BusyCursor busy;
        m_page.setShadow(on);
    });
    connect(&page, &PatternPage::canvasResized, this, &PatternCanvasSettings::showCanvasSize);
}

void PatternCanvasSettings::onShow() {
    showCanvasSize();
    // Blocking the boxes' signals while syncing them keeps setChecked from applying the same
    // values back and re-rendering the collage.
    const QSignalBlocker quietRounded(m_rounded);
    const QSignalBlocker quietShadow(m_shadow);
    m_rounded->setChecked(m_page.collage().RoundedCorner());
    m_shadow->setChecked(m_page.collage().Shadow());
}

void PatternCanvasSettings::applySide(const QLineEdit& edit, bool (PatternPage::*setSide)(int)) {
    bool number = false;
    // The text is parsed as a 64-bit number so that a side too big for int is reported rather than
    // lost. For example, 3000000000 fails the int check and is reported.
    const qlonglong side = edit.text().trimmed().toLongLong(&number);
    // Zero, negative and non-numeric text skip the busy cursor and the setter entirely.
    if (number && side > 0) {
        BusyCursor busy;
        if (side > std::numeric_limits<int>::max() || !(m_page.*setSide)(static_cast<int>(side)))
            tell("That canvas size is not possible; the canvas keeps its size.");
    }
    showCanvasSize();
}

void PatternCanvasSettings::showCanvasSize() {
    m_width->setText(QString::number(m_page.collage().CanvasWidth()));
    m_height->setText(QString::number(m_page.collage().CanvasHeight()));
}

} // namespace ornell
