/*
 * Builds the collage's main window and routes the image list, the zoom box and the Load and Save
 * buttons to the active page. formCreate first unpacks frames, patterns and backgrounds, then
 * builds the panels, and connects signals and sets zooms only once every page exists. Removing and
 * replacing an image in the list reaches every picture page through forEachPicturePage, while
 * adding and using images reach only the active page. showPage keeps the left panel and the zoom
 * box in step with the page. savePicture turns each failure into a status bar message.
 */
#include "collagewindows/CollageWindow.h"

#include "collage/PictureFiles.h"
#include "collagewindows/BackgroundsArchive.h"
#include "collagewindows/BuiltinContent.h"
#include "collagewindows/FrameWindow.h"
#include "collagewindows/FreeCollagePage.h"
#include "collagewindows/ImageJointPage.h"
#include "collagewindows/ImageManager.h"
#include "collagewindows/ImageThumbnail.h"
#include "collagewindows/PatternDesignerPage.h"
#include "collagewindows/PatternPage.h"
#include "common/Folders.h"
#include "common/Log.h"
#include "raster/ImageIO.h"
#include "shell/Application.h"
#include "shell/Lang.h"

#include <QApplication>
#include <QComboBox>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QStatusBar>
#include <QTabWidget>
#include <QTimer>
#include <QToolButton>
#include <QToolTip>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace ornell {

namespace {

constexpr int kThumbSize = 100;
constexpr int kLeftPanelWidth = 168;
constexpr double kZoomStep = 0.25;
// The zoom list runs from 25 % in 25 % steps, so item i is (i + 1) × 25 %, and item 1 is 50 %.
constexpr int kInitialZoomItem = 1; // 50 %
constexpr QSize kPreferredSize(1280, 800);
const char* const kPictureFilter = "All Files (*.bmp *.jpg *.jpeg *.png)";
const char* const kPngFilter = "Portable Network Graphics (*.png)";
const char* const kJpegFilter = "JPEG Image File (*.jpg)";

std::vector<std::string> ToStrings(const QStringList& names) {
    std::vector<std::string> strings;
    for (const QString& name : names) strings.push_back(name.toStdString());
    return strings;
}

} // namespace

CollageWindow::CollageWindow(QWidget* parent, const std::string& dataFolder)
    : QMainWindow(parent)
    , m_dataFolder(dataFolder.empty() ? UserDataFolder() : dataFolder) {
    formCreate();
}

void CollageWindow::formCreate() {
    setWindowTitle(QString::fromUtf8(kCollageTitle));
    // Each preparation is tried even when an earlier one failed. Its result decides whether the
    // page that needs it is shown.
    const bool framesReady = PrepareBuiltinContent(m_dataFolder, "Frames", "ZEP_Frames");
    const bool patternsReady = PrepareBuiltinContent(m_dataFolder, "Patterns", "ZEP_Patterns");
    const bool backgroundsReady = PrepareBackgrounds(m_dataFolder, this);

    auto* central = new QWidget(this);
    setCentralWidget(central);
    auto* row = new QHBoxLayout(central);
    m_imageListPanel = makeImageListPanel(central);
    row->addWidget(m_imageListPanel);

    auto* right = new QWidget(central);
    auto* rightColumn = new QVBoxLayout(right);
    rightColumn->setContentsMargins(0, 0, 0, 0);
    m_pages = new QTabWidget(right);
    m_patternPage = new PatternPage(
        m_dataFolder + "Patterns", [this] { return m_imageManager->GetFileNames(); }, m_pages);
    m_freePage = new FreeCollagePage(m_dataFolder, m_pages);
    m_jointPage = new ImageJointPage(m_dataFolder, m_pages);
    m_designerPage = new PatternDesignerPage(m_dataFolder, m_pages);
    // The designer is left out of this list: it makes no picture and takes no images.
    m_picturePages = {m_patternPage, m_freePage, m_jointPage};
    m_pages->addTab(m_patternPage, "Pattern Collage");
    m_pages->addTab(m_freePage, "Free Collage");
    m_pages->addTab(m_jointPage, "Image Joint");
    m_pages->addTab(m_designerPage, "Pattern Designer");
    // The pattern tab is hidden without patterns and the free tab without backgrounds. The joint
    // tab is always shown and is the fallback current page.
    m_pages->setTabVisible(m_pages->indexOf(m_patternPage), patternsReady);
    m_pages->setTabVisible(m_pages->indexOf(m_freePage), backgroundsReady);
    rightColumn->addWidget(m_pages, 1);
    rightColumn->addWidget(makeBottomBar(right));
    row->addWidget(right, 1);

    // Built-in frame 1 is the pattern collage's starting frame; if it fails, there is only a
    // status bar message.
    if (framesReady) applyBuiltinFrame(1);
    m_patternPage->setCanvasSize(1024, 768);
    m_patternPage->collage().Pattern().SelectShape(0);
    m_patternPage->updateForSelection();
    connectImageList();
    connect(m_freePage, &FreeCollagePage::problem, this, &CollageWindow::report);
    connect(m_jointPage, &ImageJointPage::problem, this, &CollageWindow::report);
    connect(m_designerPage, &PatternDesignerPage::patternSaved, m_patternPage,
            &PatternPage::refreshPatterns);
    connect(m_pages, &QTabWidget::currentChanged, this, &CollageWindow::showPage);
    // kZoomStep × (1 + 1) = 0.5, the zoom that the combo's initial item 1 shows.
    for (PicturePage* page : m_picturePages) page->setZoom(kZoomStep * (kInitialZoomItem + 1));
    // This runs after the currentChanged connection, so switching to the joint page here also runs
    // showPage.
    m_pages->setCurrentWidget(patternsReady ? static_cast<QWidget*>(m_patternPage) : m_jointPage);

    // Wide enough for the free collage's tool bar beside its background pictures, where the
    // screen has the room.
    const QRect screen = this->screen()->availableGeometry();
    resize(std::min(kPreferredSize.width(), screen.width()),
           std::min(kPreferredSize.height(), screen.height()));
    setMinimumSize(896, 475);
    centreOnScreen(*this);
}

QWidget* CollageWindow::makeImageListPanel(QWidget* parent) {
    auto* panel = new QWidget(parent);
    panel->setFixedWidth(kLeftPanelWidth);
    auto* column = new QVBoxLayout(panel);
    column->setContentsMargins(0, 0, 0, 0);
    auto* bar = new QHBoxLayout;
    // Each button gets its hint both as tool tip and as accessible name. The action is connected
    // with the window as context object.
    const auto button = [&](const QString& text, const QString& hint, auto action) {
        auto* b = new QToolButton(panel);
        b->setText(text);
        b->setToolTip(hint);
        b->setAccessibleName(hint);
        connect(b, &QToolButton::clicked, this, action);
        bar->addWidget(b);
        return b;
    };
    // Only the add button is kept, because the first-run hint points at it.
    m_addButton = button("+", "Add Images", [this] { askForImages(); });
    button("\u2715", "Clear Images", [this] { clearImages(); });
    button("\u25b2", "Move Up", [this] { m_imageManager->MoveSelectedUp(); });
    button("\u25bc", "Move Down", [this] { m_imageManager->MoveSelectedDown(); });
    bar->addStretch(1);
    column->addLayout(bar);
    auto* scrollBox = new QScrollArea(panel);
    m_imageManager = new ImageManager(scrollBox, kThumbSize);
    column->addWidget(scrollBox, 1);
    return panel;
}

QWidget* CollageWindow::makeBottomBar(QWidget* parent) {
    auto* bar = new QWidget(parent);
    auto* row = new QHBoxLayout(bar);
    row->setContentsMargins(0, 0, 0, 0);
    row->addWidget(new QLabel("Zoom:", bar));
    m_zoom = new QComboBox(bar);
    m_zoom->setObjectName("zoom");
    // Eight items, from 25 % to 200 %.
    for (int percent = 25; percent <= 200; percent += 25)
        m_zoom->addItem(QString("%1%").arg(percent));
    m_zoom->setCurrentIndex(kInitialZoomItem);
    connect(m_zoom, &QComboBox::currentIndexChanged, this, [this](int item) {
        // On the designer there is no picture page, so the change is ignored; item 3, for example,
        // gives zoom 1.0.
        if (PicturePage* page = activePicturePage()) page->setZoom((item + 1) * kZoomStep);
    });
    row->addWidget(m_zoom);
    row->addStretch(1);
    auto* load = new QPushButton("Load...", bar);
    auto* save = new QPushButton("Save As...", bar);
    connect(load, &QPushButton::clicked, this, &CollageWindow::load);
    connect(save, &QPushButton::clicked, this, &CollageWindow::askToSave);
    row->addWidget(load);
    row->addWidget(save);
    return bar;
}

void CollageWindow::connectImageList() {
    connect(m_imageManager, &ImageManager::removeThumbnail, this, [this](const QString& file) {
        // A removed thumbnail's file leaves every picture page, not only the active one, so no
        // page keeps a file the list no longer holds.
        forEachPicturePage([&](PicturePage& page) { page.removeImageFile(file.toStdString()); });
    });
    connect(m_imageManager, &ImageManager::replaceImage, this, &CollageWindow::replaceImage);
    connect(m_imageManager, &ImageManager::useImage, this, [this](const QString& file) {
        // Using an image from the list affects only the active picture page.
        if (PicturePage* page = activePicturePage()) page->useImage(file.toStdString());
    });
}

PicturePage* CollageWindow::activePicturePage() const {
    // The designer is not a PicturePage, so the cast gives null on it.
    return dynamic_cast<PicturePage*>(m_pages->currentWidget());
}

void CollageWindow::forEachPicturePage(const std::function<void(PicturePage&)>& change) {
    for (PicturePage* page : m_picturePages) change(*page);
}

void CollageWindow::showPage(int) {
    PicturePage* page = activePicturePage();
    // The designer works without the image list.
    m_imageListPanel->setEnabled(page != nullptr);
    m_zoom->setEnabled(page != nullptr);
    if (!page) return;
    // Blocking the combo's signals keeps this index change from calling setZoom back on the page.
    const QSignalBlocker quiet(m_zoom);
    // Maps a zoom to an item: 0.75 / 0.25 rounds to 3, and 3 − 1 is item 2 (75 %). Zooms outside
    // the list are clamped to the first or last item.
    m_zoom->setCurrentIndex(std::clamp(static_cast<int>(std::lround(page->zoom() / kZoomStep)) - 1,
                                       0, m_zoom->count() - 1));
}

void CollageWindow::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    // The hint is shown only at the window's first show.
    if (m_hintShown) return;
    m_hintShown = true;
    // A zero-delay timer runs the hint after this show event has been handled.
    QTimer::singleShot(0, this, &CollageWindow::showFirstRunHint);
}

void CollageWindow::showFirstRunHint() {
    // The tip appears at the add button's bottom right corner, converted to global coordinates.
    const QPoint at = m_addButton->mapToGlobal(m_addButton->rect().bottomRight());
    QToolTip::showText(at,
                       "<b>" + lang(TextKey::STR_HINT).toHtmlEscaped() +
                           "</b><br>Click here to add Photo to the list",
                       m_addButton);
}

void CollageWindow::addImages(const std::vector<std::string>& fileNames) {
    // An empty list, as from a cancelled dialog, does nothing.
    if (fileNames.empty()) return;
    m_imageManager->AddFiles(fileNames);
    // The image list takes the files first; of the pages, only the active picture page adds them.
    if (PicturePage* page = activePicturePage()) page->addImages(fileNames);
}

void CollageWindow::clearImages() {
    // The pages are cleared before the image list.
    forEachPicturePage([](PicturePage& page) { page.clearImages(); });
    m_imageManager->Clear();
}

void CollageWindow::load() {
    // On the designer, Load goes to the designer's own loading; on the other pages it adds images.
    if (m_pages->currentWidget() == m_designerPage)
        m_designerPage->askToLoad();
    else
        askForImages();
}

void CollageWindow::askForImages() {
    const QStringList names = QFileDialog::getOpenFileNames(this, "Add Images", {}, kPictureFilter);
    // Pending events, such as repaints after the dialog closes, are handled before the files are
    // loaded.
    QApplication::processEvents();
    addImages(ToStrings(names));
}

void CollageWindow::replaceImage(ImageThumbnail* thumbnail) {
    const QString name = QFileDialog::getOpenFileName(this, "Replace Image", {}, kPictureFilter);
    if (!name.isEmpty()) replaceThumbnailFile(*thumbnail, name.toStdString());
}

void CollageWindow::replaceThumbnailFile(ImageThumbnail& thumbnail, const std::string& newName) {
    // The old name is read before LoadFile changes the thumbnail, because the pages replace images
    // by that name.
    const std::string oldName = thumbnail.fileName();
    m_imageManager->LoadFile(thumbnail, newName);
    forEachPicturePage([&](PicturePage& page) { page.replaceImageFile(oldName, newName); });
}

void CollageWindow::askToSave() {
    if (m_pages->currentWidget() == m_designerPage) {
        m_designerPage->askToSave();
        return;
    }
    QString filter;
    const QString name = QFileDialog::getSaveFileName(
        this, "Save As", {}, QString(kPngFilter) + ";;" + kJpegFilter, &filter);
    if (name.isEmpty()) return;
    QApplication::processEvents();
    // The chosen filter, not the typed extension, decides the type; anything other than the JPEG
    // filter saves a PNG.
    savePicture(name.toStdString(),
                filter == kJpegFilter ? CollageFileType::JPEG : CollageFileType::PNG);
}

bool CollageWindow::savePicture(const std::string& chosenName, CollageFileType type) {
    const std::string path = CollageSaveName(chosenName, type);
    try {
        const PicturePage* page = activePicturePage();
        // A missing picture page and an empty picture give the same message.
        if (!page || !SaveCollagePicture(path, page->picture(), type)) {
            report("The page is empty: nothing was saved.");
            return false;
        }
    } catch (const std::exception& error) {
        LogLine("collage: cannot save " + path + ": " + error.what());
        report(QString("Cannot save %1: %2").arg(QString::fromStdString(path), error.what()));
        return false;
    }
    report("Saved " + QString::fromStdString(path));
    return true;
}

bool CollageWindow::applyFrame(const Bitmap32& corner, const Bitmap32& edge) {
    std::string why;
    // setFrame fills `why` when it refuses the pieces.
    if (m_patternPage->setFrame(corner, edge, &why)) return true;
    report("This frame cannot be used, the current one stays: " + QString::fromStdString(why));
    return false;
}

bool CollageWindow::applyBuiltinFrame(int n) {
    const auto corner = LoadPicture(BuiltinFramePiece(m_dataFolder, n, "TopLeft"));
    const auto edge = LoadPicture(BuiltinFramePiece(m_dataFolder, n, "Top"));
    // The frame is applied only when both the corner piece and the edge piece load.
    if (!corner || !edge) {
        report(QString("Frame %1 cannot be read.").arg(n));
        return false;
    }
    return applyFrame(*corner, *edge);
}

void CollageWindow::report(const QString& message) {
    statusBar()->showMessage(message);
}

QString CollageWindow::statusText() const {
    return statusBar()->currentMessage();
}

} // namespace ornell
