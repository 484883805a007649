#pragma once

#include <QString>
#include <QWidget>
#include <vector>

class QCheckBox;

namespace ornell {

class SceneObject;

// The toolbar row with one box per effect (shadow, bevel, blur, glow, inner glow,
// reflection): ticked while the selected object has that effect switched on. Only the user's
// ticks come out of its signal.
class ObjectEffectBar : public QWidget {
    Q_OBJECT

public:
    explicit ObjectEffectBar(QWidget* parent = nullptr);

    // Shows the object's effects; the boxes are enabled only for an overlay object.
    void showObject(const SceneObject* object, bool overlay);
    // The box of an effect kind ("shadow", "glow", …), or none.
    QCheckBox* box(const QString& kind) const;

signals:
    void effectSwitched(const QString& kind, bool on);

private:
    struct Box {
        QString kind;
        QCheckBox* box;
    };
    std::vector<Box> m_boxes;
    bool m_updating = false;
};

} // namespace ornell
