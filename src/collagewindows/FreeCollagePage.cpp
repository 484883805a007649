/*
 * Builds the free collage page and routes the page's own edits through change, which catches
 * thrown errors, redraws the view and updates the tool bar buttons. The bar is built from
 * kToolButtons: each entry's tool is looked up in a map of actions, and its button is kept in
 * m_buttons for updateButtons. The image, background and canvas settings windows are made on their
 * first button press and kept as children of the page. The first canvas size is set on the first
 * showEvent rather than in the constructor.
 */
#include "collagewindows/FreeCollagePage.h"

#include "collage/PictureFiles.h"
#include "collagewindows/BackgroundSelector.h"
#include "collagewindows/BusyCursor.h"
#include "collagewindows/ColorGrid.h"
#include "collagewindows/FreeBackgroundSettings.h"
#include "collagewindows/FreeCanvasSettings.h"
#include "collagewindows/FreeCollageView.h"
#include "collagewindows/FreeImageSettings.h"
#include "collagewindows/PageLayout.h"
#include "common/Log.h"
#include "dialogs/Named.h"
#include "shell/KeyboardAccess.h"

#include <QHBoxLayout>
#include <QScrollArea>
#include <QToolButton>
#include <QVBoxLayout>

namespace ornell {

namespace {

// The canvas the page starts with once it is seen: the largest suggested size.
constexpr int kFirstCanvasWidth = 1280;
constexpr int kFirstCanvasHeight = 1024;

// One tool bar button: its FreeTool, the role passed to MakeToolButton, its text and its hint.
struct ToolButton {
    FreeTool tool;
    const char* role;
    const char* text;
    const char* hint;
};

// Gives the order of the buttons on the bar; every tool listed here needs an entry in
// makeToolBar's actions map.
constexpr ToolButton kToolButtons[] = {
    {FreeTool::SelectAll, "selectAll", "Select All", "Select All"},
    {FreeTool::DeleteSelected, "deleteSelected", "Delete", "Delete Selected Puzzles"},
    {FreeTool::ClearAll, "clearAll", "Clear", "Clear All Images"},
    {FreeTool::FlipHorizontal, "flipHorizontally", "Flip \u2194", "Flip Horizontally"},
    {FreeTool::FlipVertical, "flipVertically", "Flip \u2195", "Flip Vertically"},
    {FreeTool::Duplicate, "duplicate", "Duplicate", "Duplicate Selected Puzzle"},
    {FreeTool::BringUp, "bringUp", "Up", "Bring Selected Puzzle Up"},
    {FreeTool::SetBack, "setBack", "Back", "Set Selected Puzzle Back"},
    {FreeTool::Random, "randomLayout", "Random", "Random"},
    {FreeTool::Image, "imageSettings", "Image", "Image"},
    {FreeTool::Background, "backgroundSettings", "Background", "Background"},
    {FreeTool::Canvas, "canvasSettings", "Canvas", "Canvas"},
};

} // namespace

FreeCollagePage::FreeCollagePage(const std::string& dataFolder, QWidget* parent)
    : QWidget(parent)
    , m_dataFolder(dataFolder) {
    m_view = named("freeCollageView", new FreeCollageView(m_collage, this));
    m_viewArea = new QScrollArea(this);
    m_viewArea->setWidget(m_view);
    m_viewArea->setWidgetResizable(true);
    // A selection made in the view updates the buttons without going through change.
    connect(m_view, &FreeCollageView::selectionChanged, this, &FreeCollagePage::updateButtons);

    // makeToolBar fills m_buttons and makeSidePanel sets m_backgrounds before updateButtons reads
    // them.
    LayOutPageWithSidePanel(*this, makeToolBar(), m_viewArea, makeSidePanel());
    updateButtons();
    nameControlsForAccessibility(this);
}

QWidget* FreeCollagePage::makeToolBar() {
    // The settings actions show each window under its own button; the loop below stores that
    // button in m_buttons before any click can run.
    const std::map<FreeTool, std::function<void()>> actions{
        {FreeTool::SelectAll, [this] { change(&FreeCollage::SelectAll); }},
        {FreeTool::DeleteSelected, [this] { change(&FreeCollage::DeleteSelected); }},
        {FreeTool::ClearAll, [this] { clearImages(); }},
        {FreeTool::FlipHorizontal,
         [this] { change([](FreeCollage& c) { c.FlipSelected(true); }); }},
        {FreeTool::FlipVertical, [this] { change([](FreeCollage& c) { c.FlipSelected(false); }); }},
        {FreeTool::Duplicate, [this] { change(&FreeCollage::Duplicate); }},
        {FreeTool::BringUp, [this] { change(&FreeCollage::BringUp); }},
        {FreeTool::SetBack, [this] { change(&FreeCollage::SetBack); }},
        {FreeTool::Random, [this] { change(&FreeCollage::RandomLayout); }},
        {FreeTool::Image, [this] { imageSettings().showUnder(m_buttons[FreeTool::Image]); }},
        {FreeTool::Background,
         [this] { backgroundSettings().showUnder(m_buttons[FreeTool::Background]); }},
        {FreeTool::Canvas, [this] { canvasSettings().showUnder(m_buttons[FreeTool::Canvas]); }},
    };
    auto* bar = new QWidget(this);
    auto* row = new QHBoxLayout(bar);
    row->setContentsMargins(0, 0, 0, 0);
    for (const ToolButton& entry : kToolButtons) {
        QToolButton* button = MakeToolButton(entry.role, entry.text, entry.hint, bar);
        // actions.at throws for a tool missing from the map above.
        connect(button, &QToolButton::clicked, this, actions.at(entry.tool));
        row->addWidget(button);
        m_buttons[entry.tool] = button;
    }
    row->addStretch(1);
    return bar;
}

QWidget* FreeCollagePage::makeSidePanel() {
    m_backgrounds =
        named("backgroundSelector", new BackgroundSelector(m_dataFolder + "Backgrounds", this));
    connect(m_backgrounds, &BackgroundSelector::backgroundChosen, this,
            &FreeCollagePage::chooseBackground);
    auto* panel = new QWidget(this);
    auto* column = new QVBoxLayout(panel);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(m_backgrounds);
    column->addStretch(1);
    return panel;
}

void FreeCollagePage::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // Later shows keep whatever size the user has set.
    if (m_shownBefore) return;
    m_shownBefore = true;
    // Hiding and showing the page again does not reset the canvas to 1280x1024.
    change([](FreeCollage& c) { c.SetCanvasSize(kFirstCanvasWidth, kFirstCanvasHeight); });
}

void FreeCollagePage::change(const std::function<void(FreeCollage&)>& apply) {
    try {
        // Only std::exception is caught; the view is redrawn and the buttons updated whether or
        // not the change threw.
        apply(m_collage);
    } catch (const std::exception& error) {
        LogLine(std::string("free collage: ") + error.what());
        emit problem(QString::fromStdString(error.what()));
    }
    m_view->display();
    updateButtons();
}

void FreeCollagePage::updateButtons() {
    // With 3 pictures, a selected index of 2 disables Up (nothing lies above it) and index 0
    // disables Back; an index below zero switches off every one-picture tool, while Delete needs
    // only SelectedCount above zero.
    const int count = m_collage.Count();
    const int selected = m_collage.SelectedIndex();
    const bool single = selected >= 0;
    const std::map<FreeTool, bool> enabled{
        {FreeTool::SelectAll, count > 0},
        {FreeTool::ClearAll, count > 0},
        {FreeTool::Random, count > 0},
        {FreeTool::DeleteSelected, m_collage.SelectedCount() > 0},
        {FreeTool::FlipHorizontal, single},
        {FreeTool::FlipVertical, single},
        {FreeTool::Duplicate, single},
        {FreeTool::Image, single},
        {FreeTool::BringUp, single && selected < count - 1},
        {FreeTool::SetBack, single && selected > 0},
        {FreeTool::Background, true},
        {FreeTool::Canvas, true},
    };
    for (const auto& [tool, on] : enabled) m_buttons.at(tool)->setEnabled(on);
    m_view->update();
}

void FreeCollagePage::addImages(const std::vector<std::string>& fileNames) {
    // The busy cursor lasts until change has redrawn the view.
    BusyCursor busy;
    change([&](FreeCollage& c) { c.AddImages(fileNames); });
}

void FreeCollagePage::useImage(const std::string& fileName) {
    BusyCursor busy;
    change([&](FreeCollage& c) { c.AddImage(fileName); });
}

void FreeCollagePage::removeImageFile(const std::string& fileName) {
    change([&](FreeCollage& c) { c.RemoveImageFile(fileName); });
}

void FreeCollagePage::replaceImageFile(const std::string& oldName, const std::string& newName) {
    BusyCursor busy;
    change([&](FreeCollage& c) { c.ReplaceImageFile(oldName, newName); });
}

void FreeCollagePage::clearImages() {
    change(&FreeCollage::ClearAll);
}

void FreeCollagePage::setZoom(double zoom) {
    m_view->setZoom(zoom);
}

double FreeCollagePage::zoom() const {
    return m_view->zoom();
}

bool FreeCollagePage::useBackgroundFile(const std::string& fileName, std::string* why) {
    BusyCursor busy;
    std::string reason;
    const std::optional<Bitmap32> picture = ReadCollagePicture(fileName, &reason);
    if (!picture) {
        // A reason of "bad header" gives "The picture x.png cannot be read: bad header"; an empty
        // reason ends the sentence with ".".
        reason = "The picture " + fileName + " cannot be read" +
                 (reason.empty() ? std::string(".") : ": " + reason);
        LogLine("free collage: " + reason);
        // `why` may be null, as it is for chooseBackground, which only needs the result.
        if (why) *why = reason;
        return false;
    }
    change([&](FreeCollage& c) { c.SetBackImage(*picture); });
    return true;
}

// The selector's choice replaces the background colour's choice.
void FreeCollagePage::chooseBackground(const QString& fileName) {
    // A file that fails clears the selector's highlight, so it does not mark a background that is
    // not shown.
    if (!useBackgroundFile(fileName.toStdString())) {
        m_backgrounds->clearChoice();
        return;
    }
    // The settings window may not exist yet; when it does, its colour highlight is cleared.
    if (m_backgroundSettings) m_backgroundSettings->colorGrid().select(-1);
}

FreeImageSettings& FreeCollagePage::imageSettings() {
    // Parented to the page, so Qt deletes it with the page; keeping the pointer makes later calls
    // reuse the same window and its state.
    if (!m_imageSettings) m_imageSettings = new FreeImageSettings(*this, m_dataFolder, this);
    return *m_imageSettings;
}

FreeBackgroundSettings& FreeCollagePage::backgroundSettings() {
    if (!m_backgroundSettings)
        m_backgroundSettings = new FreeBackgroundSettings(*this, m_dataFolder, this);
    return *m_backgroundSettings;
}

FreeCanvasSettings& FreeCollagePage::canvasSettings() {
    if (!m_canvasSettings) m_canvasSettings = new FreeCanvasSettings(*this, this);
    return *m_canvasSettings;
}

} // namespace ornell
