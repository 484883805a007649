/*
 * Assembles the editor window: the toolbar rows, the design view with its picture object, the
 * filter and compare tabs, the zoom bar, the menus and the hidden crop buttons. It then wires the
 * view's callbacks to the window's handlers, and user actions run through runGuarded under a name.
 * The picture object, EditorStore, is owned by the page; the window keeps only a pointer to it and
 * reads the picture as its bitmap. Small local helpers build the rows, the buttons and the fitted
 * preview labels.
 */
#include "editor/PicDesigner.h"

#include "common/Folders.h"
#include "common/Log.h"
#include "editor/FilterGallery.h"
#include "editor/Guarded.h"
#include "editor/TrackScale.h"
#include "rasterqt/BitmapImage.h"
#include "scene/CropFrame.h"
#include "scene/DesignView.h"
#include "scene/ImageObject.h"
#include "shell/Application.h"
#include "shell/Lang.h"
#include "shell/MessageBoxes.h"
#include "shell/ThreadedChecker.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QStyle>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace ornell {
namespace {

// The height shared by every toolbar row and by the bottom bar.
constexpr int kRowHeight = 30;

QToolButton* commandButton(QWidget* parent, QStyle::StandardPixmap icon) {
    auto* button = new QToolButton(parent);
    button->setIcon(parent->style()->standardIcon(icon));
    // The icon comes from the parent's style and is shown at 18 pixels in a flat 28 by 26 button.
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
    // The trailing stretch keeps the row left-aligned; addToRow inserts widgets before it.
    layout->addStretch();
    return row;
}

void addToRow(QWidget* row, QWidget* widget) {
    // This works only for rows made by toolbarRow, whose layout is a QHBoxLayout ending in the
    // stretch. count() - 1 is the stretch's index, so each new widget lands just before it, after
    // those added earlier.
    auto* layout = static_cast<QHBoxLayout*>(row->layout());
    layout->insertWidget(layout->count() - 1, widget);
}

QWidget* rowSeparator(QWidget* parent) {
    auto* line = new QFrame(parent);
    line->setFrameShape(QFrame::VLine);
    line->setFrameShadow(QFrame::Sunken);
    line->setFixedHeight(20);
    return line;
}

// A picture shown fitted in a fixed area, with its label above it.
QLabel* historyView(QVBoxLayout* layout, QWidget* parent, const QString& caption, QSize area) {
    auto* label = new QLabel(caption, parent);
    label->setStyleSheet("font-weight: bold");
    layout->addWidget(label);
    auto* view = new QLabel(parent);
    view->setFixedSize(area);
    view->setAlignment(Qt::AlignCenter);
    view->setFrameShape(QFrame::StyledPanel);
    layout->addWidget(view);
    return view;
}

void showFitted(QLabel& view, const Bitmap32& picture) {
    // An empty bitmap clears the label.
    if (picture.Empty()) {
        view.clear();
        return;
    }
    // The picture is scaled to fit 4 pixels inside the label each way, keeping its aspect: in the
    // 214 by 211 original view it fits within 210 by 207.
    view.setPixmap(QPixmap::fromImage(ToPremultipliedImage(picture).scaled(
        view.size() - QSize(4, 4), Qt::KeepAspectRatio, Qt::SmoothTransformation)));
}

} // namespace

EditorWindow::EditorWindow(QWidget* parent)
    : QMainWindow(parent)
    , m_history(TemporaryFolder())
    , m_random(Random::FromClock()) {
    formCreate();
}

// The checker is stopped and joined before the window goes; the history files go with the
// history.
EditorWindow::~EditorWindow() = default;

const Bitmap32& EditorWindow::rootBitmap() const {
    // The document's picture is the picture object's bitmap.
    return EditorStore->bitmap();
}

void EditorWindow::formCreate() {
    setWindowTitle(QString::fromUtf8(kApplicationName));
    resize(1080, 707);
    setMinimumSize(800, 580);

    auto* central = new QWidget(this);
    auto* layout = new QVBoxLayout(central);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    // The parts are created before they are laid out, and the menus only after them.
    createToolbar();
    createDesigner();
    createRightPages();
    createBottomBar();
    layout->addWidget(vgToolbar);
    auto* middle = new QHBoxLayout;
    middle->setContentsMargins(0, 0, 0, 0);
    middle->setSpacing(4);
    middle->addWidget(vgSceneDesigner, 1);
    middle->addWidget(PageRight);
    layout->addLayout(middle, 1);
    layout->addWidget(vgSceneBottom);
    setCentralWidget(central);
    createMenus();

    // The crop buttons sit on the page, hidden until a crop begins.
    btnCropNow = new QPushButton(vgSceneDesigner->viewport());
    btnCropCancel = new QPushButton(vgSceneDesigner->viewport());
    btnCropNow->setFixedSize(130, 24);
    btnCropCancel->setFixedSize(120, 24);
    btnCropNow->hide();
    btnCropCancel->hide();
    connect(btnCropNow, &QPushButton::clicked, this,
            [this] { runGuarded("Crop", [this] { btnCropNowClick(); }); });
    connect(btnCropCancel, &QPushButton::clicked, this,
            [this] { runGuarded("Crop cancel", [this] { btnCropCancelClick(); }); });

    vgSceneDesigner->setDesignMode(true);
    // Every selection change updates the status text and the actions through showStatus.
    vgSceneDesigner->onSelectionChanged = [this](SceneObject* selected) { showStatus(selected); };
    vgSceneDesigner->onContextMenu = [this](SceneObject* object, QMenu& menu) {
        sceneContextMenu(object, menu);
    };
    vgSceneDesigner->onDoubleClick = [this](SceneObject* object) {
        runGuarded("Double-click", [&] { sceneDoubleClick(object); });
    };
    vgSceneDesigner->onFilesDropped = [this](const QStringList& paths) {
        runGuarded("Drop", [&] { openDroppedFiles(paths); });
    };
    vgSceneDesigner->onPageResize = [this] {
        placeCropButtons();
        // While cropping, a page resize only moves the crop buttons, and the picture is not
        // arranged.
        if (!m_cropMode) runGuarded("Arrange", [this] { arrange(); });
    };
    // Every change of the picture's bitmap refreshes the Current Photo preview.
    EditorStore->onBitmapChange = [this] { showCurrentPicture(); };
    EditorStore->setDesignFrame(QColor(0xFF, 0, 0), 2);

    applyLanguage();
    // The zoom starts at level 10, and trackScaleChange is run once for that level.
    TrackScale->setLevel(10);
    trackScaleChange();
    centreOnScreen(*this);
    m_checker = startThreadedChecker(this);
    buildGallery();
    PageRight->setCurrentIndex(0);
    setApplicationTitle(QString::fromUtf8(kApplicationName));
    updateActions();
}

void EditorWindow::createToolbar() {
    vgToolbar = new QWidget(this);
    auto* rows = new QVBoxLayout(vgToolbar);
    rows->setContentsMargins(0, 0, 0, 0);
    rows->setSpacing(0);
    rgtToolbar = toolbarRow(vgToolbar);
    // The property and effect rows fill up with the overlay objects; until then they stay
    // out of sight.
    rgtProperty = toolbarRow(vgToolbar);
    rgtEffet = toolbarRow(vgToolbar);
    rgtProperty->hide();
    rgtEffet->hide();
    for (QWidget* row : {rgtToolbar, rgtProperty, rgtEffet}) rows->addWidget(row);
    btnSave = commandButton(rgtToolbar, QStyle::SP_DialogSaveButton);
    btnOpen = commandButton(rgtToolbar, QStyle::SP_DialogOpenButton);
    btnReset = commandButton(rgtToolbar, QStyle::SP_ArrowBack);
    addToRow(rgtToolbar, btnSave);
    addToRow(rgtToolbar, btnOpen);
    addToRow(rgtToolbar, btnReset);
    addToRow(rgtToolbar, rowSeparator(rgtToolbar));
    connect(btnSave, &QToolButton::clicked, this,
            [this] { runGuarded("Save", [this] { btnSaveClick(); }); });
    connect(btnOpen, &QToolButton::clicked, this,
            [this] { runGuarded("Open", [this] { btnOpenClick(); }); });
}

void EditorWindow::createDesigner() {
    vgSceneDesigner = new DesignView(this);
    vgSceneDesigner->setMinimumSize(200, 200);
    auto picture = std::make_unique<ImageObject>();
    picture->setPos(5, 5);
    picture->setWrapMode(WrapMode::Original);
    picture->setSize(32, 32);
    // The page cannot be moved, sized or turned; the picture cannot be turned.
    picture->setDesignFlags(kNoRotate);
    // The page takes ownership of the picture object; EditorStore is a non-owning pointer to the
    // object the page answers.
    EditorStore = static_cast<ImageObject*>(vgSceneDesigner->page()->addObject(std::move(picture)));
}

void EditorWindow::createRightPages() {
    PageRight = new QTabWidget(this);
    PageRight->setFixedWidth(250);

    tabImgFilter = new QWidget(PageRight);
    auto* filters = new QVBoxLayout(tabImgFilter);
    filters->setContentsMargins(4, 4, 4, 4);
    auto* buttons = new QHBoxLayout;
    btnUndoFilter = new QToolButton(tabImgFilter);
    btnResetFilter = new QToolButton(tabImgFilter);
    for (QToolButton* button : {btnUndoFilter, btnResetFilter}) {
        button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
        button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        buttons->addWidget(button);
    }
    filters->addLayout(buttons);
    listFilters = new FilterGallery(tabImgFilter);
    listFilters->onApply = [this](const QString& fileName) {
        runGuarded("Filter", [&] { applyFilterFromGallery(fileName); });
    };
    filters->addWidget(listFilters, 1);
    // The filter tab's caption is left empty here and is set by applyLanguage as tab 0.
    PageRight->addTab(tabImgFilter, QString());

    TabHistory = new QWidget(PageRight);
    auto* history = new QVBoxLayout(TabHistory);
    history->setContentsMargins(8, 8, 8, 8);
    imgSource = historyView(history, TabHistory, QStringLiteral("Original Photo"), {214, 211});
    history->addSpacing(8);
    imgCurrent = historyView(history, TabHistory, QStringLiteral("Current Photo"), {211, 203});
    history->addStretch();
    // The compare tab's captions are fixed English text, not taken from lang.
    PageRight->addTab(TabHistory, QStringLiteral("Compare"));
}

void EditorWindow::createBottomBar() {
    vgSceneBottom = new QWidget(this);
    vgSceneBottom->setFixedHeight(kRowHeight);
    auto* layout = new QHBoxLayout(vgSceneBottom);
    layout->setContentsMargins(8, 2, 8, 2);
    labelScale = new QLabel(vgSceneBottom);
    labelScale->setMinimumWidth(80);
    TrackScale = new ZoomSlider(vgSceneBottom);
    TrackScale->setFixedWidth(140);
    TrackScale->onChange = [this] { trackScaleChange(); };
    txtInfo = new QLabel(vgSceneBottom);
    btnMergeAll = new QToolButton(vgSceneBottom);
    btnMergeAll->setToolButtonStyle(Qt::ToolButtonTextOnly);
    layout->addWidget(labelScale);
    layout->addWidget(TrackScale);
    layout->addSpacing(16);
    // The info label takes the spare width, which pushes the merge button to the right end.
    layout->addWidget(txtInfo, 1);
    layout->addWidget(btnMergeAll);
}

void EditorWindow::applyLanguage() {
    PageRight->setTabText(0, lang(TextKey::BTN_FILTER));
    btnSave->setToolTip(lang(TextKey::BTN_SAVE));
    btnReset->setToolTip(lang(TextKey::BTN_UNDO_CHANGES));
    btnCropNow->setText(lang(TextKey::BTN_CROP));
    btnCropCancel->setText(lang(TextKey::BTN_CANCEL));
    txtInfo->setText(QString::fromUtf8(kApplicationName));
}

void EditorWindow::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    // The picture object is selected only on the first show, not each time the window is shown
    // again.
    if (m_shown) return;
    m_shown = true;
    vgSceneDesigner->select(EditorStore);
}

void EditorWindow::closeEvent(QCloseEvent* event) {
    // The question is asked only for an unsaved, non-empty picture; answering no keeps the window
    // open.
    if (!m_saved && !rootBitmap().Empty() && !ask(this, lang(TextKey::STR_SAVE_PIC_QUERY))) {
        event->ignore();
        return;
    }
    event->accept();
}

void EditorWindow::showStatus(SceneObject* selected) {
    // For an object other than the page, its size is shown rounded: 199.6 by 100.4 gives 200 x
    // 100. No selection or the page shows the application name.
    if (selected && selected != vgSceneDesigner->page()) {
        txtInfo->setText(QStringLiteral("%1 x %2")
                             .arg(std::nearbyint(selected->width()))
                             .arg(std::nearbyint(selected->height())));
    } else {
        txtInfo->setText(QString::fromUtf8(kApplicationName));
    }
    // The actions are refreshed on every selection change.
    updateActions();
}

QString EditorWindow::statusText() const {
    return txtInfo->text();
}

void EditorWindow::showCurrentPicture() {
    showFitted(*imgCurrent, rootBitmap());
}

void EditorWindow::showOriginalPicture() {
    showFitted(*imgSource, m_original);
}

SceneObject* EditorWindow::selectedOverlay() const {
    SceneObject* selected = vgSceneDesigner->selected();
    // Answers null for no selection, for the picture object and for the page, so callers only ever
    // get overlay objects.
    if (!selected || selected == EditorStore || selected == vgSceneDesigner->page()) return nullptr;
    return selected;
}

void EditorWindow::sceneDoubleClick(SceneObject* object) {
    // Only the picture object and the page react: an empty picture opens the file dialog, and
    // otherwise the picture is arranged.
    if (object != EditorStore && object != vgSceneDesigner->page()) return;
    if (rootBitmap().Empty())
        btnOpenClick();
    else
        arrange();
}

void EditorWindow::sceneContextMenu(SceneObject* object, QMenu& menu) {
    if (object != EditorStore) return;
    // Undo is offered only while the picture history has an entry.
    if (!m_history.empty()) menu.addAction(actUndo);
    menu.addAction(lang(TextKey::STR_EDIT_PIC), this,
                   [this] { runGuarded("Open", [this] { btnOpenClick(); }); });
}

void EditorWindow::placeCropButtons() {
    const int width = vgSceneDesigner->viewport()->width();
    // Both buttons are placed from the viewport's right edge. At width 800, Crop spans 530 to 660
    // and Cancel spans 670 to 790, leaving 10 pixels between them and 10 at the edge.
    btnCropNow->move(width - 270, 5);
    btnCropCancel->move(width - 130, 5);
}

} // namespace ornell
