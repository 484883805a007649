/*
 * Builds the main editor window and keeps its parts in step with the document. The constructor
 * creates a command toolbar, the design view showing the picture object, side tabs for filters,
 * decorations and comparison, and a bottom bar with zoom and status. It then wires the document's
 * signals so every picture, path, history or object change refreshes the title, views, gallery and
 * actions. beginWork and endWork bracket background work: between them the window is busy, the
 * view is not interactive and commands are refused. Closing with unsaved changes is put off until
 * the changes are settled and then requested again.
 */
#include "editor/EditorWindow.h"

#include "common/Folders.h"
#include "common/Log.h"
#include "editor/ConsentBar.h"
#include "editor/DecorationPanel.h"
#include "editor/EditorDocument.h"
#include "editor/FilterGallery.h"
#include "editor/NetworkChecks.h"
#include "editor/PictureThumbnail.h"
#include "editor/PreviewSession.h"
#include "editor/ZoomSlider.h"
#include "scene/CropFrame.h"
#include "scene/DesignView.h"
#include "scene/ImageObject.h"
#include "shell/Application.h"
#include "shell/KeyboardAccess.h"
#include "shell/Lang.h"
#include "shell/MessageBoxes.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QStyle>
#include <QTabWidget>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>
#include <cmath>

namespace ornell {
namespace {

// Shared by the toolbar rows and the bottom bar, so they line up.
constexpr int kRowHeight = 30;
// Work that lasts longer than this shows its progress.
constexpr int kProgressDelayMs = 500;

QToolButton* commandButton(QWidget* parent) {
    auto* button = new QToolButton(parent);
    button->setIconSize(QSize(18, 18));
    button->setAutoRaise(true);
    button->setFixedSize(28, 26);
    return button;
}

// A row of the toolbar: its buttons side by side, left-aligned.
QWidget* toolbarRow(QWidget* parent) {
    auto* row = new QWidget(parent);
    row->setFixedHeight(kRowHeight);
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(6, 2, 6, 2);
    layout->setSpacing(2);
    // The trailing stretch keeps the buttons to the left; addToRow inserts in front of it.
    layout->addStretch();
    return row;
}

void addToRow(QWidget* row, QWidget* widget) {
    auto* layout = static_cast<QHBoxLayout*>(row->layout());
    // Inserting at count - 1 puts the widget before the stretch: a row holding two buttons and the
    // stretch has count 3, so the new widget goes to index 2.
    layout->insertWidget(layout->count() - 1, widget);
}

QWidget* rowSeparator(QWidget* parent) {
    auto* line = new QFrame(parent);
    line->setFrameShape(QFrame::VLine);
    line->setFrameShadow(QFrame::Sunken);
    line->setFixedHeight(20);
    return line;
}

// A caption in bold above a picture area of a fixed size.
PictureThumbnail* captionedThumbnail(QVBoxLayout* layout, QWidget* parent, QLabel*& caption,
                                     QSize area) {
    caption = new QLabel(parent);
    caption->setStyleSheet("font-weight: bold");
    layout->addWidget(caption);
    auto* view = new PictureThumbnail(parent);
    view->setFixedSize(area);
    layout->addWidget(view);
    // The caption becomes the thumbnail's buddy, so its mnemonic moves focus to the thumbnail.
    caption->setBuddy(view);
    return view;
}

// The history in the per-user cache folder; where that cannot be made, in the private
// temporary folder. Throws when neither can.
std::unique_ptr<PictureHistory> openDefaultHistory() {
    try {
        return std::make_unique<PictureHistory>(defaultHistoryRoot());
    } catch (const std::exception& error) {
        LogLine(std::string("No history in the cache folder: ") + error.what());
        // If this fallback throws too, the exception leaves the window's constructor.
        return std::make_unique<PictureHistory>(TemporaryFolder() + "history/");
    }
}

} // namespace

// Opens the default history and hands it to the other constructor.
EditorWindow::EditorWindow(QWidget* parent)
    : EditorWindow(openDefaultHistory(), parent) {}

EditorWindow::EditorWindow(std::unique_ptr<PictureHistory> history, QWidget* parent)
    : QMainWindow(parent)
    , m_document(std::make_unique<EditorDocument>(std::move(history)))
    , m_random(Random::FromClock()) {
    setWindowTitle(QString::fromUtf8(kApplicationName));
    resize(1080, 707);
    setMinimumSize(800, 580);

    auto* central = new QWidget(this);
    auto* layout = new QVBoxLayout(central);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    // These calls create the widgets that the layout calls below read, so they must come first.
    createToolbar();
    createDesignView();
    createSidePages();
    createBottomBar();
    layout->addWidget(m_toolbar);
    auto* middle = new QHBoxLayout;
    middle->setContentsMargins(0, 0, 0, 0);
    middle->setSpacing(4);
    middle->addWidget(m_designView, 1);
    middle->addWidget(m_sidePages);
    layout->addLayout(middle, 1);
    layout->addWidget(m_bottomBar);
    setCentralWidget(central);
    // The usage report and the update check start only once the user agreed; the question
    // stands above the picture without blocking it.
    m_networkChecks = std::make_unique<NetworkChecks>(this);
    // A bar is returned only when the question still needs asking; index 0 puts it above the
    // toolbar.
    if (ConsentBar* bar = ConsentBar::askIfWanted(*m_networkChecks, central))
        layout->insertWidget(0, bar);
    // The crop buttons are children of the design view's viewport, so they come after the view.
    createCropButtons();
    createActions();
    createObjectActions();
    createMenus();
    createObjectBars();
    connectDocument();

    // applyLanguage writes into widgets created above, the gallery, captions, tabs and crop
    // buttons, so it follows them.
    applyLanguage();
    // Zoom 1 arranges the page once before the empty-page text is set and the window is centred.
    setZoom(1);
    showEmptyPage();
    centreOnScreen(*this);
    buildGallery();
    m_sidePages->setCurrentIndex(0);
    setApplicationTitle(QString::fromUtf8(kApplicationName));
    nameControlsForAccessibility(this);
    updateActions();
}

// Work still running uses the document; it ends before the document goes. The checker is
// stopped and joined before the window goes.
EditorWindow::~EditorWindow() {
    // Background work reads the document, so it is waited for first. The view is then cut off from
    // the picture object before the document that owns it goes.
    m_work.waitForFinished();
    m_designView->setContent(nullptr);
}

void EditorWindow::createToolbar() {
    m_toolbar = new QWidget(this);
    auto* rows = new QVBoxLayout(m_toolbar);
    rows->setContentsMargins(0, 0, 0, 0);
    rows->setSpacing(0);
    m_commandRow = toolbarRow(m_toolbar);
    // The property and effect rows show once their bars are in them.
    m_propertyRow = toolbarRow(m_toolbar);
    m_effectRow = toolbarRow(m_toolbar);
    m_propertyRow->hide();
    m_effectRow->hide();
    for (QWidget* row : {m_commandRow, m_propertyRow, m_effectRow}) rows->addWidget(row);
    m_saveButton = commandButton(m_commandRow);
    m_openButton = commandButton(m_commandRow);
    m_undoButton = commandButton(m_commandRow);
    m_redoButton = commandButton(m_commandRow);
    addToRow(m_commandRow, m_saveButton);
    addToRow(m_commandRow, m_openButton);
    addToRow(m_commandRow, m_undoButton);
    addToRow(m_commandRow, m_redoButton);
    addToRow(m_commandRow, rowSeparator(m_commandRow));
}

void EditorWindow::createDesignView() {
    m_designView = new DesignView(this);
    m_designView->setMinimumSize(200, 200);
    m_designView->setContent(&m_document->pictureObject());
    // The window watches viewport clicks so the open tool's eyedropper can pick colours from the
    // picture.
    m_designView->viewport()->installEventFilter(this);
    m_designView->setDesignMode(true);
    m_designView->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    m_designView->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    connect(m_designView, &DesignView::selectionChanged, this, [this] {
        showPictureStatus();
        showSelectedObject();
        updateActions();
    });
    connect(m_designView, &DesignView::objectEdited, this, [this] {
        m_document->noteObjectEdited();
        showSelectedObject();
    });
    connect(m_designView, &DesignView::zoomRequested, this, &EditorWindow::zoomBySteps);
    connect(m_designView, &DesignView::contextMenuRequested, this, &EditorWindow::fillContextMenu);
    connect(m_designView, &DesignView::objectDoubleClicked, this,
            &EditorWindow::onObjectDoubleClicked);
    connect(m_designView, &DesignView::filesDropped, this, &EditorWindow::openDroppedFiles);
    // The crop buttons follow the viewport's right edge. While cropping, the picture is not
    // rearranged, so it stays where the crop frame was laid out against it.
    connect(m_designView, &DesignView::pageResized, this, [this] {
        placeCropButtons();
        if (!isCropping()) arrange();
    });
}

void EditorWindow::createSidePages() {
    m_sidePages = new QTabWidget(this);
    m_sidePages->setFixedWidth(250);

    m_filterPage = new QWidget(m_sidePages);
    auto* filters = new QVBoxLayout(m_filterPage);
    filters->setContentsMargins(4, 4, 4, 4);
    auto* buttons = new QHBoxLayout;
    m_galleryUndoButton = new QToolButton(m_filterPage);
    m_galleryResetButton = new QToolButton(m_filterPage);
    for (QToolButton* button : {m_galleryUndoButton, m_galleryResetButton}) {
        button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
        button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        buttons->addWidget(button);
    }
    filters->addLayout(buttons);
    m_gallerySearch = new QLineEdit(m_filterPage);
    filters->addWidget(m_gallerySearch);
    m_gallery = new FilterGallery(m_filterPage);
    connect(m_gallery, &FilterGallery::filterChosen, this, &EditorWindow::applyFilter);
    // Typing narrows the gallery by name, and Enter applies the filter selected there.
    connect(m_gallerySearch, &QLineEdit::textChanged, m_gallery, &FilterGallery::filterByName);
    connect(m_gallerySearch, &QLineEdit::returnPressed, m_gallery, &FilterGallery::applySelected);
    filters->addWidget(m_gallery, 1);
    // The three tabs get empty titles here; applyLanguage names them by index 0, 1 and 2, so their
    // order must stay the same.
    m_sidePages->addTab(m_filterPage, QString());

    m_decorations = new DecorationPanel(m_sidePages);
    connect(m_decorations, &DecorationPanel::symbolChosen, this,
            &EditorWindow::addDecorationSymbol);
    connect(m_decorations, &DecorationPanel::pictureChosen, this,
            &EditorWindow::addDecorationPicture);
    m_sidePages->addTab(m_decorations, QString());

    m_comparePage = new QWidget(m_sidePages);
    auto* compare = new QVBoxLayout(m_comparePage);
    compare->setContentsMargins(8, 8, 8, 8);
    m_originalView = captionedThumbnail(compare, m_comparePage, m_originalCaption, {214, 211});
    compare->addSpacing(8);
    m_currentView = captionedThumbnail(compare, m_comparePage, m_currentCaption, {211, 203});
    compare->addStretch();
    m_sidePages->addTab(m_comparePage, QString());
}

void EditorWindow::createBottomBar() {
    m_bottomBar = new QWidget(this);
    m_bottomBar->setFixedHeight(kRowHeight);
    auto* layout = new QHBoxLayout(m_bottomBar);
    layout->setContentsMargins(8, 2, 8, 2);
    m_zoomLabel = new QLabel(m_bottomBar);
    m_zoomLabel->setMinimumWidth(80);
    m_zoomSlider = new ZoomSlider(m_bottomBar);
    m_zoomSlider->setFixedWidth(140);
    m_zoomLabel->setBuddy(m_zoomSlider);
    connect(m_zoomSlider, &ZoomSlider::zoomChanged, this, &EditorWindow::setZoom);
    m_statusLabel = new QLabel(m_bottomBar);
    m_progress = new QProgressBar(m_bottomBar);
    // A range of 0..0 makes the bar an indefinite busy indicator.
    m_progress->setRange(0, 0);
    m_progress->setFixedWidth(160);
    m_progress->setTextVisible(false);
    m_progress->hide();
    // The bar appears only when the timer fires, after 500 ms of work; endWork stops the timer, so
    // shorter work never shows it.
    m_progressDelay = new QTimer(this);
    m_progressDelay->setSingleShot(true);
    m_progressDelay->setInterval(kProgressDelayMs);
    connect(m_progressDelay, &QTimer::timeout, m_progress, &QWidget::show);
    m_mergeButton = new QToolButton(m_bottomBar);
    m_mergeButton->setToolButtonStyle(Qt::ToolButtonTextOnly);
    layout->addWidget(m_zoomLabel);
    layout->addWidget(m_zoomSlider);
    layout->addSpacing(16);
    layout->addWidget(m_statusLabel, 1);
    layout->addWidget(m_progress);
    layout->addWidget(m_mergeButton);
}

void EditorWindow::createCropButtons() {
    // The crop buttons sit on the page, hidden until a crop begins.
    m_cropButton = new QPushButton(m_designView->viewport());
    m_cropCancelButton = new QPushButton(m_designView->viewport());
    m_cropButton->setFixedSize(130, 24);
    m_cropCancelButton->setFixedSize(120, 24);
    m_cropButton->hide();
    m_cropCancelButton->hide();
    connect(m_cropButton, &QPushButton::clicked, this, &EditorWindow::cropNow);
    connect(m_cropCancelButton, &QPushButton::clicked, this, &EditorWindow::cancelCrop);
}

void EditorWindow::connectDocument() {
    connect(m_document.get(), &EditorDocument::pictureChanged, this, [this] {
        // The compare tab's current view follows each change to the picture.
        m_currentView->showDrawing(m_document->pictureObject().drawing());
        // The open tool follows the picture, so its next result builds on this change.
        if (m_modelessTool && m_previewSession) m_previewSession->reload();
        showEmptyPage();
        m_designView->refresh();
        showPictureStatus();
        updateActions();
    });
    connect(m_document.get(), &EditorDocument::unsavedChangesChanged, this,
            &EditorWindow::showTitle);
    connect(m_document.get(), &EditorDocument::filePathChanged, this, [this] {
        // A new file path drops the earlier agreement to overwrite.
        m_overwriteAgreed = false;
        showTitle();
    });
    connect(m_document.get(), &EditorDocument::historyChanged, this, &EditorWindow::updateActions);
    // The gallery shows what each filter makes of the picture just opened.
    connect(m_document.get(), &EditorDocument::originalChanged, this, [this] {
        // An empty document passes null, so the gallery falls back to its built-in sample.
        m_gallery->showPicture(m_document->isEmpty() ? nullptr : m_document->sharedPicture());
    });
    connect(m_document.get(), &EditorDocument::objectsChanged, this, [this] {
        m_designView->refresh();
        updateActions();
    });
}

void EditorWindow::applyLanguage() {
    m_designView->setAccessibleName(lang(TextKey::STR_CURRENT_PHOTO));
    m_gallery->setAccessibleName(lang(TextKey::BTN_IMG_FILTER));
    m_gallerySearch->setPlaceholderText(lang(TextKey::STR_SEARCH_FILTERS));
    m_gallerySearch->setAccessibleName(lang(TextKey::STR_SEARCH_FILTERS));
    // Tab indices follow the order the tabs were added in createSidePages.
    m_sidePages->setTabText(0, lang(TextKey::BTN_FILTER));
    m_sidePages->setTabText(1, lang(TextKey::STR_ADD_PICS));
    m_sidePages->setTabText(2, lang(TextKey::STR_COMPARE));
    m_originalCaption->setText(lang(TextKey::STR_ORIGINAL_PHOTO));
    m_currentCaption->setText(lang(TextKey::STR_CURRENT_PHOTO));
    m_cropButton->setText(lang(TextKey::BTN_CROP));
    m_cropCancelButton->setText(lang(TextKey::BTN_CANCEL));
    m_statusLabel->setText(QString::fromUtf8(kApplicationName));
}

void EditorWindow::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    // Only the first show selects the picture; later shows keep whatever the selection is.
    if (m_shown) return;
    m_shown = true;
    m_designView->select(&m_document->pictureObject());
}

void EditorWindow::closeEvent(QCloseEvent* event) {
    // A close is accepted directly when a settled close was asked for or there is nothing to lose.
    if (m_closeWhenDone || !m_document->hasUnsavedChanges()) {
        event->accept();
        return;
    }
    // The question waits for the user, and a save for its worker: the window closes once
    // they are done, not now.
    event->ignore();
    // While work runs the close is only ignored, and nothing is queued for later.
    if (m_busy) return;
    whenChangesSettled([this] {
        m_closeWhenDone = true;
        // The zero-delay timer closes again from the event loop; m_closeWhenDone is now set, so
        // that close is accepted.
        QTimer::singleShot(0, this, &QWidget::close);
    });
}

void EditorWindow::showEmptyPage() {
    // The page counts as empty only with no picture and no objects.
    const bool empty = m_document->isEmpty() && !m_document->hasObjects();
    m_designView->setPlaceholderText(empty ? lang(TextKey::STR_OPEN_A_PICTURE) : QString());
    // An empty document shows the invitation, not a frame around nothing.
    m_document->pictureObject().setDesignFrame(QColor(0xFF, 0, 0), empty ? 0 : 2);
}

void EditorWindow::showTitle() {
    const QString& path = m_document->filePath();
    const QString name = path.isEmpty() ? QString() : QFileInfo(path).fileName();
    const QString mark = m_document->hasUnsavedChanges() ? QStringLiteral("*") : QString();
    // An unsaved file reads "*photo.jpg — " followed by the application name; unsaved work with no
    // path uses the current-photo text instead of a name; with no path and nothing unsaved, only
    // the application name shows.
    setWindowTitle(name.isEmpty() && mark.isEmpty()
                       ? QString::fromUtf8(kApplicationName)
                       : QStringLiteral("%1%2 — %3")
                             .arg(mark, name.isEmpty() ? lang(TextKey::STR_CURRENT_PHOTO) : name,
                                  QString::fromUtf8(kApplicationName)));
}

QString EditorWindow::statusText() const {
    return m_statusLabel->text();
}

// Must be paired with one endWork: m_busy makes commands refuse, and the override cursor pushed
// here is popped there.
void EditorWindow::beginWork(const QString& label) {
    m_busy = true;
    m_workLabel = label;
    m_statusLabel->setText(label);
    m_designView->setInteractive(false);
    if (m_modelessTool) m_modelessTool->setEnabled(false);
    QApplication::setOverrideCursor(Qt::BusyCursor);
    m_progressDelay->start();
    updateActions();
    emit busyChanged(true);
}

void EditorWindow::endWork() {
    m_busy = false;
    m_progressDelay->stop();
    m_progress->hide();
    m_designView->setInteractive(true);
    if (m_modelessTool) m_modelessTool->setEnabled(true);
    QApplication::restoreOverrideCursor();
    // The finished work's label becomes the last action that showPictureStatus appends.
    m_lastAction = m_workLabel;
    showPictureStatus();
    updateActions();
    emit busyChanged(false);
}

void EditorWindow::runCommand(const QString& name, const std::function<void()>& command) {
    // Only std::exception is caught; the failure is logged and shown with the command's name.
    try {
        command();
    } catch (const std::exception& error) {
        LogLine(name.toStdString() + " failed: " + error.what());
        tellFailure(lang(TextKey::STR_COMMAND_FAILED).arg(name, QString::fromUtf8(error.what())));
    }
}

QAction* EditorWindow::makeCommand(const QString& caption, const QKeySequence& shortcut,
                                   std::function<void()> run) {
    auto* action = new QAction(caption, this);
    action->setShortcut(shortcut);
    // The caption doubles as the command's name in failure messages.
    connect(action, &QAction::triggered, this,
            [this, caption, run = std::move(run)] { runCommand(caption, run); });
    return action;
}

void EditorWindow::tellFailure(const QString& text) {
    LogLine(text.toStdString());
    warn(text);
}

void EditorWindow::tellHistoryTrimmed(std::size_t dropped) {
    if (dropped == 0) return;
    m_statusLabel->setText(
        lang(TextKey::STR_HISTORY_TRIMMED).arg(m_document->history().limitBytes() / (1024 * 1024)));
}

SceneObject* EditorWindow::selectedOverlay() const {
    SceneObject* selected = m_designView->selected();
    // The picture object and the page are not overlays, so selecting either gives null here, as
    // does no selection.
    if (!selected || selected == &m_document->pictureObject() || selected == m_designView->page())
        return nullptr;
    return selected;
}

} // namespace ornell
