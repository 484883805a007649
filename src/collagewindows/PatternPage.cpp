/*
 * Runs the Pattern Collage page: it builds the tool bar, the scrolling collage view and the side
 * panel, and sends their actions to the PatternCollage it owns. Pictures for shapes are read on a
 * one-thread WorkerQueue and are applied only when m_generation is still what it was when the read
 * was asked for, and every operation that makes pending pictures unwanted increments it first.
 * After a change the view is shown again, and updateForSelection or showChangedPictures brings the
 * selection buttons and the region view up to date. The settings windows are created on their
 * button's first click and kept.
 */
#include "collagewindows/PatternPage.h"

#include "collage/PictureFiles.h"
#include "collagewindows/BusyCursor.h"
#include "collagewindows/FrameWindow.h"
#include "collagewindows/PageLayout.h"
#include "collagewindows/PatternBackgroundSettings.h"
#include "collagewindows/PatternCanvasSettings.h"
#include "collagewindows/PatternCollageView.h"
#include "collagewindows/PatternSelector.h"
#include "collagewindows/RegionSelector.h"
#include "collagewindows/WorkerQueue.h"
#include "common/Log.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QScrollArea>
#include <QToolButton>
#include <QVBoxLayout>
#include <filesystem>

namespace ornell {

namespace {

// The data folder holds the patterns folder.
std::string DataFolderOf(const std::string& patternsFolder) {
    // A path ending in "/" has no file name, so "/data/Patterns/" is first reduced to
    // "/data/Patterns"; either form then gives "/data/".
    std::filesystem::path folder(patternsFolder);
    if (!folder.has_filename()) folder = folder.parent_path();
    const std::string parent = folder.parent_path().string();
    // An empty parent, as for "Patterns/", stays empty rather than becoming "/".
    return parent.empty() || parent.back() == '/' ? parent : parent + "/";
}

// The settings window in `slot`, made on first use.
template <class Window, class... Arguments>
Window& MadeOnce(Window*& slot, Arguments&&... arguments) {
    // The arguments are used only on the first call; later calls return the existing window and
    // ignore them.
    if (!slot) slot = new Window(std::forward<Arguments>(arguments)...);
    return *slot;
}

} // namespace

PatternPage::PatternPage(const std::string& patternsFolder,
                         std::function<std::vector<std::string>()> imageList, QWidget* parent)
    : QWidget(parent)
    , m_dataFolder(DataFolderOf(patternsFolder))
    , m_imageList(std::move(imageList))
    // One thread, so that batches of pictures arrive in the order they were asked for.
    , m_reader(new WorkerQueue(1, this)) {
    m_view = new PatternCollageView(m_collage, this);
    m_viewArea = new QScrollArea(this);
    m_viewArea->setWidget(m_view);
    m_viewArea->setAlignment(Qt::AlignCenter);
    // A click on a shape in the view refreshes the buttons and the region view.
    connect(m_view, &PatternCollageView::shapeReleased, this, &PatternPage::updateForSelection);

    // The bar and the panel are built here and fill m_regionSelector and m_selector, which
    // display() and updateForSelection() below depend on.
    LayOutPageWithSidePanel(*this, makeToolBar(), m_viewArea, makeSidePanel(patternsFolder));
    m_view->display();
    // Without a selected shape this leaves the selection buttons disabled and the region view
    // hidden.
    updateForSelection();
}

QWidget* PatternPage::makeToolBar() {
    auto* bar = new QWidget(this);
    auto* row = new QHBoxLayout(bar);
    row->setContentsMargins(0, 0, 0, 0);
    // Buttons added with forSelection are collected so that updateForSelection can enable them
    // only while a shape is selected.
    const auto add = [&](const QString& text, const QString& hint, auto action, bool forSelection) {
        QToolButton* button = MakeToolButton(nullptr, text, hint, bar);
        connect(button, &QToolButton::clicked, this, action);
        row->addWidget(button);
        if (forSelection) m_selectionButtons.push_back(button);
    };
    add(
        "Delete", "Delete the picture of the selected shape", [this] { deleteSelectedImage(); },
        true);
    add(
        "Flip \u2194", "Flip the picture left to right", [this] { flipSelectedImage(true); }, true);
    add(
        "Flip \u2195", "Flip the picture top to bottom", [this] { flipSelectedImage(false); },
        true);
    add(
        "Turn \u21bb", "Turn the picture clockwise", [this] { rotateSelectedImage(true); }, true);
    add(
        "Turn \u21ba", "Turn the picture anticlockwise", [this] { rotateSelectedImage(false); },
        true);
    add(
        "Clear", "Remove all pictures from the shapes", [this] { clearImages(); }, false);
    add(
        "Reload", "Put the image list's pictures into the shapes", [this] { reloadImages(); },
        false);
    row->addStretch(1);
    // window is a member function pointer such as &PatternPage::frameWindow, so the window is made
    // on the first click and then shown under its button.
    const auto addSettings = [&](const QString& text, const QString& hint, auto window) {
        QToolButton* button = MakeToolButton(nullptr, text, hint, bar);
        connect(button, &QToolButton::clicked, this,
                [this, button, window] { (this->*window)().showUnder(button); });
        row->addWidget(button);
        return button;
    };
    m_framesButton = addSettings("Frames", "Choose the frame", &PatternPage::frameWindow);
    m_canvasButton =
        addSettings("Canvas", "Canvas size, corners and shadow", &PatternPage::canvasSettings);
    m_backgroundButton = addSettings("Background", "Texture or colour under the frame",
                                     &PatternPage::backgroundSettings);
    return bar;
}

QWidget* PatternPage::makeSidePanel(const std::string& patternsFolder) {
    auto* panel = new QWidget(this);
    auto* column = new QVBoxLayout(panel);
    column->setContentsMargins(0, 0, 0, 0);
    m_regionSelector = new RegionSelector(panel);
    m_regionSelector->setFixedSize(175, 175);
    connect(m_regionSelector, &RegionSelector::regionChanged, this,
            &PatternPage::setSelectedRegion);
    column->addWidget(m_regionSelector);

    m_selector = new PatternSelector(patternsFolder, panel);
    connect(m_selector, &PatternSelector::patternChosen, this,
            [this](int, const QString& file) { loadPattern(file.toStdString()); });
    column->addWidget(m_selector, 0, Qt::AlignHCenter);

    auto* paging = new QHBoxLayout;
    QToolButton* left = MakeToolButton(nullptr, "\u25c0", "Previous patterns", panel);
    QToolButton* right = MakeToolButton(nullptr, "\u25b6", "Next patterns", panel);
    QToolButton* refresh =
        MakeToolButton(nullptr, "\u27f3", "Read the patterns folder again", panel);
    m_pageLabel = new QLabel(panel);
    m_pageLabel->setAlignment(Qt::AlignCenter);
    connect(left, &QToolButton::clicked, this, [this] {
        // Clamped so the page never goes below the first one.
        m_selector->SetPage(std::max(m_selector->Page() - 1, 0));
        updatePageLabel();
    });
    connect(right, &QToolButton::clicked, this, [this] {
        // Clamped to the last page the selector reports.
        m_selector->SetPage(std::min(m_selector->Page() + 1, m_selector->PageCount() - 1));
        updatePageLabel();
    });
    connect(refresh, &QToolButton::clicked, this, [this] {
        // The busy cursor lasts until the lambda returns, covering the folder's re-read.
        BusyCursor busy;
        refreshPatterns();
    });
    paging->addWidget(left);
    paging->addWidget(m_pageLabel, 1);
    paging->addWidget(right);
    paging->addWidget(refresh);
    column->addLayout(paging);
    m_loadAfterSelecting = new QCheckBox("Load Images After Selecting", panel);
    column->addWidget(m_loadAfterSelecting);
    column->addStretch(1);
    updatePageLabel();
    return panel;
}

void PatternPage::refreshPatterns() {
    m_selector->Refresh();
    updatePageLabel();
}

void PatternPage::updatePageLabel() {
    // Pages are shown one-based: page index 0 of 3 reads "1/3".
    m_pageLabel->setText(QString("%1/%2").arg(m_selector->Page() + 1).arg(m_selector->PageCount()));
}

void PatternPage::updateForSelection() {
    const bool selected = m_collage.Pattern().SelectedShape() != nullptr;
    for (QToolButton* button : m_selectionButtons) button->setEnabled(selected);
    updateRegionView();
    m_view->update();
}

void PatternPage::updateRegionView() {
    const PuzzleShape* shape = m_collage.Pattern().SelectedShape();
    // The region view is hidden both without a selected shape and for a selected shape that has no
    // picture.
    if (!shape || !shape->Image()) {
        m_regionSelector->hide();
        return;
    }
    m_regionSelector->setImage(*shape->Image());
    m_regionSelector->setRegion(shape->SourceRegion());
    m_regionSelector->show();
}

void PatternPage::showChangedPictures() {
    m_view->display();
    updateRegionView();
}

void PatternPage::addImages(const std::vector<std::string>& fileNames) {
    // Only as many files as there are empty shapes are read: with 3 empty shapes and 5 files, the
    // first 3 are read.
    readPictures(fileNames, static_cast<std::size_t>(m_collage.Pattern().EmptyShapeCount()),
                 &PatternPage::fillEmptyShapes);
}

void PatternPage::readPictures(const std::vector<std::string>& fileNames, std::size_t count,
                               void (PatternPage::*apply)(std::vector<ReadPicture>)) {
    const std::vector<std::string> names(
        fileNames.begin(),
        fileNames.begin() + static_cast<std::ptrdiff_t>(std::min(count, fileNames.size())));
    // Nothing is queued when the count is zero or there are no files.
    if (names.empty()) return;
    m_reader->run<std::vector<ReadPicture>>(
        [names] {
            std::vector<ReadPicture> pictures;
            for (const std::string& name : names)
                pictures.push_back({name, ReadCollagePicture(name)});
            return pictures;
        },
        [this, apply, generation = m_generation](std::vector<ReadPicture> pictures) {
            // A change made meanwhile (clear, remove, replace, reload, load) has incremented
            // m_generation, so the stale pictures are dropped unapplied.
            if (generation == m_generation) (this->*apply)(std::move(pictures));
        });
}

int PatternPage::pendingPictures() const {
    return m_reader->pending();
}

// As the pattern's FillEmptyShapes does with files: a picture that could not be read takes
// its shape's turn and leaves it empty.
void PatternPage::fillEmptyShapes(std::vector<ReadPicture> pictures) {
    PatternPuzzle& pattern = m_collage.Pattern();
    std::size_t next = 0;
    // Each shape without an image file name takes the next picture in order, even one that was not
    // read. Example: shapes [a, -, -, b, -] with 2 pictures fill shapes 1 and 2.
    for (int i = 0; i < pattern.ShapeCount() && next < pictures.size(); ++i) {
        if (!pattern.Shape(i).ImageFileName().empty()) continue;
        ReadPicture& read = pictures[next++];
        if (read.picture) pattern.Shape(i).SetImageFile(read.fileName, std::move(*read.picture));
    }
    // Rendered once, after all shapes have been given their pictures.
    m_collage.Render();
    showChangedPictures();
}

void PatternPage::useImage(const std::string& fileName) {
    // Without a selected shape the file is not used at all.
    if (!m_collage.Pattern().SelectedShape()) return;
    BusyCursor busy;
    m_collage.SetSelectedImage(fileName);
    showChangedPictures();
}

void PatternPage::removeImageFile(const std::string& fileName) {
    // Incremented before the removal, so a read still running cannot put the removed file back.
    ++m_generation;
    m_collage.RemoveImageFile(fileName);
    showChangedPictures();
}

void PatternPage::replaceImageFile(const std::string& oldName, const std::string& newName) {
    ++m_generation;
    BusyCursor busy;
    m_collage.ReplaceImageFile(oldName, newName);
    showChangedPictures();
}

void PatternPage::clearImages() {
    ++m_generation;
    m_collage.ClearImages();
    showChangedPictures();
}

void PatternPage::reloadImages() {
    // Incrementing first drops any earlier read still pending, so only this read's pictures are
    // applied.
    ++m_generation;
    readPictures(m_imageList(), static_cast<std::size_t>(m_collage.Pattern().ShapeCount()),
                 &PatternPage::setShapesInOrder);
}

// Shape i takes picture i, replacing what it had; a picture that could not be read leaves
// its shape as it was.
void PatternPage::setShapesInOrder(std::vector<ReadPicture> pictures) {
    PatternPuzzle& pattern = m_collage.Pattern();
    // Example: 6 shapes and 4 pictures set shapes 0 to 3; shapes 4 and 5 keep what they had.
    const int count = std::min(pattern.ShapeCount(), static_cast<int>(pictures.size()));
    for (int i = 0; i < count; ++i) {
        ReadPicture& read = pictures[static_cast<std::size_t>(i)];
        if (read.picture) pattern.Shape(i).SetImageFile(read.fileName, std::move(*read.picture));
    }
    m_collage.Render();
    showChangedPictures();
}

void PatternPage::deleteSelectedImage() {
    m_collage.DeleteSelectedImage();
    showChangedPictures();
}

void PatternPage::flipSelectedImage(bool horizontal) {
    m_collage.FlipSelectedImage(horizontal);
    showChangedPictures();
}

void PatternPage::rotateSelectedImage(bool clockwise) {
    BusyCursor busy;
    m_collage.RotateSelectedImage(clockwise);
    showChangedPictures();
}

void PatternPage::setSelectedRegion(const Rect& region) {
    m_collage.SetSelectedRegion(region);
    // Only the collage is shown again; the region view already shows the region it sent.
    m_view->display();
}

void PatternPage::loadPattern(const std::string& fileName) {
    ++m_generation;
    BusyCursor busy;
    m_collage.LoadPattern(fileName);
    // The reload only queues the read, and its pictures arrive after shape 0 has been selected and
    // shown below.
    if (m_loadAfterSelecting->isChecked()) reloadImages();
    m_collage.Pattern().SelectShape(0);
    m_view->display();
    updateForSelection();
}

bool PatternPage::setFrame(const Bitmap32& corner, const Bitmap32& edge, std::string* why) {
    try {
        m_collage.SetFrame(&corner, &edge);
    } catch (const std::exception& error) {
        LogLine(std::string("pattern collage: frame refused: ") + error.what());
        // why may be null, in which case only the log keeps the reason.
        if (why) *why = error.what();
        return false;
    }
    m_view->display();
    // Sent after a frame change as well, since the frame can change the canvas size.
    emit canvasResized();
    return true;
}

bool PatternPage::setCanvasSize(int width, int height) {
    const int oldWidth = m_collage.CanvasWidth();
    return changeCanvas([&] {
        if (!m_collage.SetCanvasWidth(width)) return false;
        if (m_collage.SetCanvasHeight(height)) return true;
        // When the height is refused the width is set back to oldWidth, so a failed call leaves
        // both sides as they were.
        m_collage.SetCanvasWidth(oldWidth);
        return false;
    });
}

bool PatternPage::setCanvasWidth(int width) {
    return changeCanvas([&] { return m_collage.SetCanvasWidth(width); });
}

bool PatternPage::setCanvasHeight(int height) {
    return changeCanvas([&] { return m_collage.SetCanvasHeight(height); });
}

bool PatternPage::changeCanvas(const std::function<bool()>& change) {
    try {
        // A change that returns false or throws neither shows the canvas nor sends canvasResized.
        if (!change()) return false;
    } catch (const std::exception& error) {
        LogLine(std::string("pattern collage: canvas size refused: ") + error.what());
        return false;
    }
    m_view->display();
    emit canvasResized();
    return true;
}

void PatternPage::setRoundedCorner(bool rounded) {
    m_collage.SetRoundedCorner(rounded);
    m_view->display();
}

void PatternPage::setShadow(bool shadow) {
    m_collage.SetShadow(shadow);
    m_view->display();
}

void PatternPage::setBackColor(Color32 color) {
    m_collage.SetBackColor(color);
    m_view->display();
}

void PatternPage::setTexture(const Bitmap32& texture) {
    // An empty texture is ignored and the current one stays.
    if (texture.Empty()) return;
    m_collage.SetTexture(texture);
    m_view->display();
}

void PatternPage::setZoom(double zoom) {
    m_view->setZoom(zoom);
}

double PatternPage::zoom() const {
    return m_view->zoom();
}

FrameWindow& PatternPage::frameWindow() {
    return MadeOnce(m_frameWindow, m_dataFolder, *this, this);
}

PatternCanvasSettings& PatternPage::canvasSettings() {
    return MadeOnce(m_canvasSettings, *this, this);
}

PatternBackgroundSettings& PatternPage::backgroundSettings() {
    return MadeOnce(m_backgroundSettings, m_dataFolder, *this, this);
}

} // namespace ornell
