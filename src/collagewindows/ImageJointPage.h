#pragma once

#include "collage/ImageJoint.h"

#include "collagewindows/PicturePage.h"

#include <QWidget>
#include <functional>
#include <string>
#include <vector>

class QScrollArea;
class QToolButton;

namespace ornell {

class ImageJointView;
class JointBorderSettings;
class JointCanvasSettings;

// The "Image Joint" page: the joined picture with its tool bar (delete, clear, turn the
// selected picture; the border and canvas settings windows). Every change is shown at
// once; a change the joint refuses is told through problem() and the joint stays as the
// engine left it.
class ImageJointPage : public QWidget, public PicturePage {
    Q_OBJECT

public:
    // `dataFolder` (ending in "/") is where the settings windows find their pictures.
    explicit ImageJointPage(const std::string& dataFolder, QWidget* parent = nullptr);

    const ImageJoint& joint() const { return m_joint; }
    ImageJointView& view() { return *m_view; }
    QScrollArea& viewArea() { return *m_viewArea; }
    const Bitmap32& picture() const override { return m_joint.Joined(); }

    // The image list's operations on this page. Files are appended in order; at the first
    // one that cannot be read the rest are left out and the ones before it stay.
    void addImages(const std::vector<std::string>& fileNames) override;
    void useImage(const std::string& fileName) override;
    void removeImageFile(const std::string& fileName) override;
    void replaceImageFile(const std::string& oldName, const std::string& newName) override;
    void clearImages() override;
    void setZoom(double zoom) override;
    double zoom() const override;

    // The tool bar.
    void deleteSelectedImage();
    void rotateSelectedImage(bool clockwise);
    void openBorderSettings();
    void openCanvasSettings();
    // The settings windows, made on first use; null before.
    JointBorderSettings* borderSettings() const { return m_borderSettings; }
    JointCanvasSettings* canvasSettings() const { return m_canvasSettings; }

    // What the settings windows change.
    void setBorderWidth(int width);
    void setBorderColor(Color32 color);
    void setArrangement(JointArrangement arrangement);
    // False, with the joint unchanged, for a size it cannot hold.
    bool setCanvasWidth(int width);
    bool setCanvasHeight(int height);

signals:
    // The joined picture changed size (the canvas settings show it).
    void canvasResized();
    // A change could not be made; the message says why, for the user.
    void problem(const QString& message);

private:
    QWidget* makeToolBar();
    // Runs a change of the joint under the busy cursor and shows the result. A change the
    // joint refuses is logged and told with `failure` before the reason; false then.
    bool change(const QString& failure, const std::function<void()>& operation);
    // The view, the buttons and the canvas settings as the joint now is.
    void showJoint();

    std::string m_dataFolder;
    ImageJoint m_joint;
    ImageJointView* m_view = nullptr;
    QScrollArea* m_viewArea = nullptr;
    std::vector<QToolButton*> m_pictureButtons;
    QToolButton* m_borderButton = nullptr;
    QToolButton* m_canvasButton = nullptr;
    JointBorderSettings* m_borderSettings = nullptr;
    JointCanvasSettings* m_canvasSettings = nullptr;
    int m_shownWidth = 0;
    int m_shownHeight = 0;
};

} // namespace ornell
