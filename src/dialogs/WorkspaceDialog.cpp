/*
 * Builds the common window for workspace tools and keeps its zoom buttons in step with the picture
 * view. The constructor stacks the view, a row holding the tool's control layout and four zoom
 * buttons, then OK and Cancel, and wires the buttons to the view. load() copies the picture in and
 * hands that copy to the view. It then refreshes the zoom buttons and calls the subclass hook
 * pictureLoaded last.
 */
#include "dialogs/WorkspaceDialog.h"

#include "dialogs/DialogButtons.h"
#include "dialogs/Named.h"
#include "dialogs/PictureView.h"
#include "dialogs/ZoomIcons.h"
#include "shell/KeyboardAccess.h"
#include "shell/Lang.h"

#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace ornell {
namespace {

// Makes one zoom button carrying only an icon, with an object name, a tool tip and a keyboard
// shortcut.
QToolButton* zoomButton(const char* role, ZoomIcon icon, TextKey tip, const QKeySequence& keys,
                        QWidget* parent) {
    auto* button = named(role, new QToolButton(parent));
    button->setIcon(zoomIcon(icon));
    button->setToolTip(lang(tip));
    button->setShortcut(keys);
    return button;
}

} // namespace

WorkspaceDialog::WorkspaceDialog(TextKey title, QWidget* parent)
    : QDialog(parent)
    , m_view(new PictureView(this))
    , m_controls(new QHBoxLayout)
    , m_zoomInButton(
          zoomButton("zoomInButton", ZoomIcon::In, TextKey::STR_ZOOMIN, QKeySequence::ZoomIn, this))
    , m_zoomOutButton(zoomButton("zoomOutButton", ZoomIcon::Out, TextKey::STR_ZOOMOUT,
                                 QKeySequence::ZoomOut, this)) {
    setWindowTitle(lang(title));
    auto* fitButton = zoomButton("zoomFitButton", ZoomIcon::Fit, TextKey::STR_ZOOM_FIT,
                                 QKeySequence(Qt::CTRL | Qt::Key_0), this);
    auto* actualSizeButton =
        zoomButton("zoomActualSizeButton", ZoomIcon::ActualSize, TextKey::STR_ZOOM_ACTUAL,
                   QKeySequence(Qt::CTRL | Qt::Key_1), this);
    auto* okButton = named("okButton", new QPushButton(lang(TextKey::BTN_OK), this));
    auto* cancelButton = named("cancelButton", new QPushButton(lang(TextKey::BTN_CANCEL), this));
    okButton->setDefault(true);

    auto* row = new QHBoxLayout;
    // Stretch 1 gives the tool's controls all the spare width and pushes the zoom buttons to the
    // right.
    row->addLayout(m_controls, 1);
    for (QToolButton* button : {m_zoomInButton, m_zoomOutButton, fitButton, actualSizeButton})
        row->addWidget(button);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_view, 1);
    layout->addLayout(row);
    layout->addWidget(okCancelButtons(this, okButton, cancelButton));

    connect(this, &WorkspaceDialog::pictureChanged, m_view, &PictureView::updatePicture);
    // After every zoom change the in and out buttons are enabled or disabled by what the view can
    // still do.
    connect(m_view, &PictureView::zoomChanged, this, &WorkspaceDialog::enableZoomButtons);
    connect(m_zoomInButton, &QToolButton::clicked, m_view, &PictureView::zoomIn);
    connect(m_zoomOutButton, &QToolButton::clicked, m_view, &PictureView::zoomOut);
    connect(fitButton, &QToolButton::clicked, m_view, &PictureView::fitToView);
    connect(actualSizeButton, &QToolButton::clicked, m_view, &PictureView::showActualSize);
    connect(okButton, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancelButton, &QPushButton::clicked, this, &QDialog::reject);
    // This runs last so it sees every button this class has made.
    nameControlsForAccessibility(this);
}

void WorkspaceDialog::load(const Bitmap32& picture) {
    m_work = picture;
    // The view is given m_work, the copy the tool edits through editablePicture, rather than the
    // caller's picture.
    m_view->setPicture(m_work);
    // The buttons are refreshed here as well as on zoomChanged, and before the subclass hook runs.
    enableZoomButtons();
    pictureLoaded();
}

void WorkspaceDialog::enableZoomButtons() {
    m_zoomInButton->setEnabled(m_view->canZoomIn());
    m_zoomOutButton->setEnabled(m_view->canZoomOut());
}

} // namespace ornell
