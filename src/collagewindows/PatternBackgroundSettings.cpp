/*
 * Offers the pattern page's background as either a texture grid or a colour page, stacked and
 * switched by two radio buttons. Picking a texture reads its file and hands the picture to the
 * page. Picking a palette cell or a spectrum point hands a colour to the page. Each choice clears
 * the highlight of the other grids, so only the grid that set the background shows a selection.
 */
#include "collagewindows/PatternBackgroundSettings.h"

#include "collage/PictureFiles.h"
#include "collagewindows/BusyCursor.h"
#include "collagewindows/ColorGrid.h"
#include "collagewindows/ColorPickerImage.h"
#include "collagewindows/GridFolders.h"
#include "collagewindows/ImageGrid.h"
#include "collagewindows/PatternPage.h"
#include "dialogs/Named.h"

#include <QHBoxLayout>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace ornell {

namespace {

// Indices of the two stacked pages; both the insertWidget calls and the toggle handler use them.
constexpr int kTexturePage = 0;
constexpr int kColorPage = 1;
// Room for four rows of textures; more scroll.
constexpr int kTextureViewHeight = 4 * (ImageGrid::kCell + ImageGrid::kGap) + 2;

} // namespace

PatternBackgroundSettings::PatternBackgroundSettings(const std::string& dataFolder,
                                                     PatternPage& page, QWidget* parent)
    : SettingsWindow("Background", parent, false)
    , m_page(page)
    , m_textureChoice(named("textureChoice", new QRadioButton("Texture", this)))
    , m_colorChoice(named("colorChoice", new QRadioButton("Color", this)))
    , m_pages(named("pages", new QStackedWidget(this))) {
    auto* choices = new QHBoxLayout;
    choices->addWidget(m_textureChoice);
    choices->addWidget(m_colorChoice);
    choices->addStretch(1);
    body().addLayout(choices);
    m_pages->insertWidget(kTexturePage, makeTexturePage(dataFolder));
    m_pages->insertWidget(kColorPage, makeColorPage(dataFolder));
    body().addWidget(m_pages);

    // Only the texture button is connected: the two buttons share a parent and are auto-exclusive,
    // so checking Color unchecks Texture, and its toggled(false) shows the colour page.
    connect(m_textureChoice, &QRadioButton::toggled, this,
            [this](bool on) { m_pages->setCurrentIndex(on ? kTexturePage : kColorPage); });
    // Checking after the connect runs the handler once, so the texture page is the one shown at
    // start.
    m_textureChoice->setChecked(true);
}

QWidget* PatternBackgroundSettings::makeTexturePage(const std::string& dataFolder) {
    m_textures = named("textures", new ImageGrid(this));
    AddContentFolder(*m_textures, dataFolder, "Textures", "ZEP_textures", "Textures");
    connect(m_textures, &ImageGrid::selected, this, &PatternBackgroundSettings::useTexture);
    auto* view = new QScrollArea(this);
    view->setWidget(m_textures);
    view->setWidgetResizable(true);
    view->setFrameShape(QFrame::NoFrame);
    view->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The width is the grid's preferred width plus a vertical scroll bar, so the bar never covers
    // a column; horizontal scrolling is off.
    view->setFixedSize(m_textures->sizeHint().width() +
                           view->verticalScrollBar()->sizeHint().width(),
                       kTextureViewHeight);
    return view;
}

QWidget* PatternBackgroundSettings::makeColorPage(const std::string& dataFolder) {
    auto* page = new QWidget(this);
    auto* column = new QVBoxLayout(page);
    column->setContentsMargins(0, 0, 0, 0);
    m_colors = named("colors", new ColorGrid(page));
    m_spectrum = named("spectrum", new ColorPickerImage(dataFolder, page));
    column->addWidget(m_colors);
    column->addWidget(m_spectrum);
    column->addStretch(1);
    connect(m_colors, &ColorGrid::selected, this, [this](int index) {
        // A negative index means no cell, so it applies nothing.
        if (index < 0) return;
        useColor(m_colors->colorAt(index));
        m_textures->select(-1);
    });
    connect(m_spectrum, &ColorPickerImage::picked, this, [this](Color32 color) {
        useColor(color);
        m_colors->select(-1);
        m_textures->select(-1);
    });
    return page;
}

void PatternBackgroundSettings::useTexture(int index) {
    if (index < 0) return;
    BusyCursor busy;
    const auto texture = ReadCollagePicture(m_textures->fileName(index));
    // A picture that fails to read, or reads as empty, is reported and leaves the background as it
    // was.
    if (texture && !texture->Empty())
        m_page.setTexture(*texture);
    else
        tell("That texture cannot be read.");
    m_colors->select(-1);
}

void PatternBackgroundSettings::useColor(Color32 color) {
    BusyCursor busy;
    m_page.setBackColor(color);
}

} // namespace ornell
