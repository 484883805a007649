#pragma once

#include "dialogs/ObjectDefaults.h"
#include "raster/Random.h"
#include "scene/DesignView.h"

#include <QImage>
#include <memory>

namespace ornell {
class ImageObject;
class ShapeObject;
class TextObject;
} // namespace ornell

namespace ornell::capture {

// The shape an add button of the capture makes, sized as the editor's add command makes it:
// lines are thicker, and the bubbles and symbols carry a shadow, so that they stand out on
// a busy screen. There is no star bubble here.
std::unique_ptr<ShapeObject> MakeAnnotationShape(AddedShape shape, const QString& symbolOutline);

// The annotation surface of the capture window: the picked region as a background that
// stays put, with overlay objects on it that the user selects, moves, sizes and turns. Its
// context menu and double-clicks edit the objects; a double-click on the background, like
// its "Save Picture", asks the window to save.
class AnnotationSurface : public DesignView {
    Q_OBJECT
public:
    AnnotationSurface(const QImage& region, QWidget* parent = nullptr);
    ~AnnotationSurface() override;

    ImageObject& background() { return *m_background; }

    // Adds a shape at a random place near the top-left, as the editor does, and selects it.
    // A symbol asks for its outline with the symbol chooser; nothing is added without one.
    void addShape(AddedShape shape);
    // The same with the outline given.
    void addShape(AddedShape shape, const QString& symbolOutline);
    // Asks for a picture file and adds it at the top-left; false when cancelled or unreadable.
    bool addImage();
    void addImage(const QImage& picture, QPointF place);
    // Removes every object, last first, and selects the background.
    void reset();
    void deleteSelected();
    // The region with its objects, no selection marks.
    QImage render();

signals:
    void saveRequested();
    void copyRequested();

private:
    void placeNew(std::unique_ptr<SceneObject> object);
    void fillMenu(SceneObject* object, QMenu* menu);
    void edit(SceneObject* object);
    void editText(TextObject& text);
    void editShape(ShapeObject& shape);
    void changePicture(ImageObject& image);
    // Asks for a picture file; a null image when cancelled or unreadable (told).
    QImage choosePicture();

    std::unique_ptr<ImageObject> m_background;
    Random m_random;
};

} // namespace ornell::capture
