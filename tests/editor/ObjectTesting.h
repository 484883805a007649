#pragma once

#include "EditorTesting.h"

#include "editor/EditorDocument.h"
#include "scene/DesignView.h"
#include "scene/ImageObject.h"

#include <QAction>

namespace ornell::test {

// An editor showing a plain picture of `width` × `height`.
inline std::unique_ptr<EditorWindow> editorWithPicture(int width, int height) {
    auto editor = showEditor();
    editor->document().loadNewPicture(Bitmap32(width, height, 0xFF336699));
    return editor;
}

// Adds a shape by its command and answers it (the new top object), moved to `place` as the
// user would drag it.
inline SceneObject* addShapeAt(EditorWindow& editor, AddedShape shape, QPointF place) {
    editor.addShape(shape);
    ImageObject& picture = editor.document().pictureObject();
    SceneObject* object = picture.child(picture.childCount() - 1);
    object->setPos(place);
    emit editor.designView().objectEdited(object);
    return object;
}

inline SceneObject* topObject(const EditorWindow& editor) {
    const ImageObject& picture = editor.document().pictureObject();
    return picture.childCount() == 0 ? nullptr : picture.child(picture.childCount() - 1);
}

} // namespace ornell::test
