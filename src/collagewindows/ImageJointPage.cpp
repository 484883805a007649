/*
 * Runs the "Image Joint" page. It owns the ImageJoint and shows it through an ImageJointView
 * inside a scroll area. Every edit, whether from the image list, the tool bar or the settings
 * windows, goes through change(), which runs it under a wait cursor, logs any std::exception and
 * reports it through problem, then calls showJoint. showJoint redraws the view and enables or
 * disables the picture buttons. Only when the canvas size differs from the last one shown does it
 * refresh the canvas settings window and emit canvasResized. A swap in the view calls showJoint
 * directly.
 */
#include "collagewindows/ImageJointPage.h"

#include "collagewindows/ImageJointView.h"
#include "collagewindows/JointBorderSettings.h"
#include "collagewindows/JointCanvasSettings.h"
#include "collagewindows/PageLayout.h"
#include "common/Log.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QScrollArea>
#include <QToolButton>
#include <QVBoxLayout>
#include <stdexcept>

namespace ornell {

ImageJointPage::ImageJointPage(const std::string& dataFolder, QWidget* parent)
    : QWidget(parent)
    , m_dataFolder(dataFolder) {
    // m_joint is declared before m_view, so it is fully constructed before the view takes a
    // reference to it.
    m_view = new ImageJointView(m_joint, this);
    m_viewArea = new QScrollArea(this);
    m_viewArea->setWidget(m_view);
    // The view is made resizable so it fills the area when there is room; its minimum size, set in
    // display(), makes scroll bars appear when there is not.
    m_viewArea->setWidgetResizable(true);
    connect(m_view, &ImageJointView::imagesSwapped, this, &ImageJointPage::showJoint);

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(makeToolBar());
    column->addWidget(m_viewArea, 1);
    showJoint();
}

QWidget* ImageJointPage::makeToolBar() {
    auto* bar = new QWidget(this);
    auto* row = new QHBoxLayout(bar);
    row->setContentsMargins(0, 0, 0, 0);
    // action is a generic parameter so that each lambda can be passed to connect as it is.
    const auto add = [&](const char* role, const QString& text, auto action) {
        QToolButton* button = MakeToolButton(role, text, text, bar);
        connect(button, &QToolButton::clicked, this, action);
        row->addWidget(button);
        return button;
    };
    // These four buttons are the ones showJoint disables while the joint holds no picture.
    m_pictureButtons = {
        add("deleteSelectedImage", "Delete Selected Image", [this] { deleteSelectedImage(); }),
        add("clearImages", "Clear Images", [this] { clearImages(); }),
        add("rotateCounterclockwise", "Rotate Counterclockwise",
            [this] { rotateSelectedImage(false); }),
        add("rotateClockwise", "Rotate Clockwise", [this] { rotateSelectedImage(true); }),
    };
    row->addStretch(1);
    m_borderButton = add("borderSettings", "Border", [this] { openBorderSettings(); });
    m_canvasButton = add("canvasSettings", "Canvas", [this] { openCanvasSettings(); });
    return bar;
}

bool ImageJointPage::change(const QString& failure, const std::function<void()>& operation) {
    bool done = true;
    // The cursor is restored after the catch, so a std::exception from the operation does not
    // leave the busy cursor showing.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    try {
        operation();
    } catch (const std::exception& error) {
        LogLine("image joint: " + failure.toStdString() + ": " + error.what());
        emit problem(failure + ": " + QString::fromStdString(error.what()));
        done = false;
    }
    QApplication::restoreOverrideCursor();
    // showJoint runs after a failure too, showing whatever state the joint was left in.
    showJoint();
    return done;
}

void ImageJointPage::showJoint() {
    m_view->display();
    for (QToolButton* button : m_pictureButtons) button->setEnabled(m_joint.Count() > 0);
    // m_shownWidth and m_shownHeight start at 0, so the first call emits canvasResized unless the
    // joint is 0 x 0.
    if (m_joint.CanvasWidth() == m_shownWidth && m_joint.CanvasHeight() == m_shownHeight) return;
    m_shownWidth = m_joint.CanvasWidth();
    m_shownHeight = m_joint.CanvasHeight();
    // The canvas settings window exists only once it has been opened.
    if (m_canvasSettings) m_canvasSettings->refresh();
    emit canvasResized();
}

void ImageJointPage::addImages(const std::vector<std::string>& fileNames) {
    if (fileNames.empty()) return;
    // This is the count before adding, used below to find the file that failed.
    const std::size_t before = static_cast<std::size_t>(m_joint.Count());
    change("The pictures from this one on were not added", [&] {
        try {
            m_joint.AddImages(fileNames);
        } catch (const std::exception& error) {
            // Each file either adds one picture or stops the adding: the count says which.
            const std::size_t failing = static_cast<std::size_t>(m_joint.Count()) - before;
            // If the count shows every file was added, the error is rethrown unchanged.
            if (failing >= fileNames.size()) throw;
            throw std::runtime_error(fileNames[failing] + ": " + error.what());
        }
    });
}

void ImageJointPage::useImage(const std::string& fileName) {
    change("Cannot use " + QString::fromStdString(fileName), [&] { m_joint.UseImage(fileName); });
}

void ImageJointPage::removeImageFile(const std::string& fileName) {
    change("Cannot remove the picture", [&] { m_joint.RemoveImageFile(fileName); });
}

void ImageJointPage::replaceImageFile(const std::string& oldName, const std::string& newName) {
    change("Cannot replace the picture by " + QString::fromStdString(newName),
           [&] { m_joint.ReplaceImageFile(oldName, newName); });
}

void ImageJointPage::clearImages() {
    change("Cannot clear the pictures", [&] { m_joint.ClearAll(); });
}

void ImageJointPage::deleteSelectedImage() {
    change("Cannot delete the picture", [&] { m_joint.DeleteSelected(); });
}

void ImageJointPage::rotateSelectedImage(bool clockwise) {
    change("Cannot turn the picture", [&] { m_joint.RotateSelected(clockwise); });
}

void ImageJointPage::setBorderWidth(int width) {
    change("Cannot change the border", [&] { m_joint.SetBorderWidth(width); });
}

void ImageJointPage::setBorderColor(Color32 color) {
    change("Cannot change the border colour", [&] { m_joint.SetBorderColor(color); });
}

void ImageJointPage::setArrangement(JointArrangement arrangement) {
    change("Cannot arrange the pictures so", [&] { m_joint.SetArrangement(arrangement); });
}

bool ImageJointPage::setCanvasWidth(int width) {
    return change("The canvas keeps its size", [&] { m_joint.SetCanvasWidth(width); });
}

bool ImageJointPage::setCanvasHeight(int height) {
    return change("The canvas keeps its size", [&] { m_joint.SetCanvasHeight(height); });
}

void ImageJointPage::setZoom(double zoom) {
    m_view->setZoom(zoom);
}

double ImageJointPage::zoom() const {
    return m_view->zoom();
}

void ImageJointPage::openBorderSettings() {
    // The window is made on first use and parented to the page, so Qt deletes it with the page.
    if (!m_borderSettings) m_borderSettings = new JointBorderSettings(*this, m_dataFolder, this);
    m_borderSettings->showUnder(m_borderButton);
}

void ImageJointPage::openCanvasSettings() {
    if (!m_canvasSettings) m_canvasSettings = new JointCanvasSettings(*this, this);
    m_canvasSettings->showUnder(m_canvasButton);
}

} // namespace ornell
