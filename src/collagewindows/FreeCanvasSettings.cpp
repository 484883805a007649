/*
 * Builds the canvas window. Two radio buttons switch a stacked widget between a combo box of
 * suggested sizes (page 0) and width and height edits (page 1). Two check boxes switch borders and
 * shadows. Each change goes through FreeCollagePage::change, and applySize then writes the size
 * the collage holds back into the edits. onShow fills the controls from the collage each time the
 * window is shown.
 */
#include "collagewindows/FreeCanvasSettings.h"

#include "collagewindows/FreeCollagePage.h"
#include "dialogs/Named.h"
#include "shell/KeyboardAccess.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace ornell {

namespace {

struct CanvasSize {
    int width;
    int height;
};

// Indexes match the combo entries added in makeSuggestedPage, so the combo's index picks the size;
// index 2 is 1024x768.
constexpr CanvasSize kSuggestedSizes[] = {{640, 480},  {800, 600},  {1024, 768}, {1024, 576},
                                          {1440, 900}, {1280, 800}, {1366, 768}, {1280, 1024}};

} // namespace

FreeCanvasSettings::FreeCanvasSettings(FreeCollagePage& page, QWidget* parent)
    : SettingsWindow("Canvas", parent, false)
    , m_page(page)
    , m_suggestedButton(named("suggestedSize", new QRadioButton("Suggested", this)))
    , m_customButton(named("customSize", new QRadioButton("Custom", this)))
    , m_pages(new QStackedWidget(this))
    , m_border(named("borderEnabled", new QCheckBox("Border", this)))
    , m_shadow(named("shadowEnabled", new QCheckBox("Shadow", this))) {
    m_pages->addWidget(makeSuggestedPage());
    m_pages->addWidget(makeCustomPage());
    // Set before the toggled connections exist, so building the window changes no canvas size.
    m_suggestedButton->setChecked(true);
    connect(m_suggestedButton, &QRadioButton::toggled, this, [this](bool on) {
        if (!on) return;
        m_pages->setCurrentIndex(0);
        // Going back to suggested applies the combo's current size at once, e.g. 640x480 if it was
        // never changed.
        applySuggestedSize(m_sizes->currentIndex());
    });
    connect(m_customButton, &QRadioButton::toggled, this, [this](bool on) {
        if (!on) return;
        m_pages->setCurrentIndex(1);
        // Going to custom only shows the current size; nothing is applied until an edit is
        // finished.
        showCanvasSize();
    });
    connect(m_border, &QCheckBox::toggled, this,
            [this](bool on) { m_page.change([on](FreeCollage& c) { c.SetBorderEnabled(on); }); });
    connect(m_shadow, &QCheckBox::toggled, this,
            [this](bool on) { m_page.change([on](FreeCollage& c) { c.SetShadowEnabled(on); }); });

    auto* choice = new QHBoxLayout;
    choice->addWidget(m_suggestedButton);
    choice->addWidget(m_customButton);
    choice->addStretch(1);
    body().addWidget(new QLabel("Canvas Size:", this));
    body().addLayout(choice);
    body().addWidget(m_pages);
    body().addWidget(new QLabel("Global Settings:", this));
    body().addWidget(m_border);
    body().addWidget(m_shadow);
    nameControlsForAccessibility(this);
}

QWidget* FreeCanvasSettings::makeSuggestedPage() {
    auto* page = new QWidget(this);
    m_sizes = named("suggestedSizes", new QComboBox(page));
    m_sizes->setAccessibleName("Suggested canvas size");
    for (const CanvasSize& size : kSuggestedSizes)
        m_sizes->addItem(QString("%1x%2").arg(size.width).arg(size.height));
    m_sizes->setCurrentIndex(0);
    // activated fires only on a user's choice, not on the setCurrentIndex above, so making the
    // page leaves the canvas alone.
    connect(m_sizes, &QComboBox::activated, this, &FreeCanvasSettings::applySuggestedSize);
    auto* column = new QVBoxLayout(page);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(m_sizes);
    return page;
}

QWidget* FreeCanvasSettings::makeCustomPage() {
    auto* page = new QWidget(this);
    m_width = named("canvasWidth", new QLineEdit(page));
    m_height = named("canvasHeight", new QLineEdit(page));
    m_width->setAccessibleName("Canvas width");
    m_height->setAccessibleName("Canvas height");
    connect(m_width, &QLineEdit::editingFinished, this, &FreeCanvasSettings::applyTypedSize);
    connect(m_height, &QLineEdit::editingFinished, this, &FreeCanvasSettings::applyTypedSize);
    auto* form = new QFormLayout(page);
    form->setContentsMargins(0, 0, 0, 0);
    form->addRow("Width:", m_width);
    form->addRow("Height:", m_height);
    return page;
}

void FreeCanvasSettings::applySuggestedSize(int index) {
    // An out-of-range index, such as -1 from an empty combo, does nothing.
    if (index < 0 || index >= static_cast<int>(std::size(kSuggestedSizes))) return;
    const CanvasSize& size = kSuggestedSizes[index];
    applySize(size.width, size.height);
}

void FreeCanvasSettings::applyTypedSize() {
    bool wideOk = false, highOk = false;
    const int width = m_width->text().trimmed().toInt(&wideOk);
    const int height = m_height->text().trimmed().toInt(&highOk);
    // Zero, negative or unreadable text (e.g. "12.5" or "") puts the current size back instead of
    // applying it.
    if (wideOk && highOk && width > 0 && height > 0)
        applySize(width, height);
    else
        showCanvasSize();
}

void FreeCanvasSettings::applySize(int width, int height) {
    std::string why;
    bool accepted = true;
    // If SetCanvasSize throws, `accepted` stays true and change reports the error, so no second
    // message comes from here.
    m_page.change([&](FreeCollage& c) { accepted = c.SetCanvasSize(width, height, &why); });
    if (!accepted) tell(QString::fromStdString(why));
    // Runs after a refusal too, so the edits show the size the collage kept.
    showCanvasSize();
}

void FreeCanvasSettings::showCanvasSize() {
    m_width->setText(QString::number(m_page.collage().CanvasWidth()));
    m_height->setText(QString::number(m_page.collage().CanvasHeight()));
}

void FreeCanvasSettings::onShow() {
    showCanvasSize();
    // Blocked so that filling the boxes from the collage emits no toggled and sends no change back
    // into the collage.
    const QSignalBlocker quietBorder(m_border);
    const QSignalBlocker quietShadow(m_shadow);
    m_border->setChecked(m_page.collage().BorderEnabled());
    m_shadow->setChecked(m_page.collage().ShadowEnabled());
}

} // namespace ornell
