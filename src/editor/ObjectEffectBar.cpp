/*
 * Builds a row of check boxes, one per effect kind, and reports the user's ticks as
 * effectSwitched(kind, on). showObject sets the boxes from an object while m_updating is raised,
 * so the toggled handlers stay silent and only user clicks reach the signal.
 */
#include "editor/ObjectEffectBar.h"

#include "scene/SceneObject.h"
#include "shell/Lang.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <utility>

namespace ornell {

ObjectEffectBar::ObjectEffectBar(QWidget* parent)
    : QWidget(parent) {
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(10);
    // Each kind string is both the name sent with effectSwitched and the key that box() and
    // showObject look up; the caption only labels the box.
    const std::pair<const char*, TextKey> effects[] = {
        {"shadow", TextKey::STR_SHADOW},
        {"bevel", TextKey::CHK_BEVELS_EFFECT},
        {"blur", TextKey::CHK_BLUR_EFFECT},
        {"glow", TextKey::CHK_GLOW_EFFECT},
        {"innerGlow", TextKey::CHK_INTERGLOW_EFFECT},
        {"reflection", TextKey::CHK_REFLECTION_EFFECT},
    };
    for (const auto& [kind, caption] : effects) {
        auto* box = new QCheckBox(lang(caption), this);
        layout->addWidget(box);
        const QString name = QString::fromLatin1(kind);
        m_boxes.push_back({name, box});
        connect(box, &QCheckBox::toggled, this, [this, name](bool on) {
            if (!m_updating) emit effectSwitched(name, on);
        });
    }
    layout->addStretch();
}

QCheckBox* ObjectEffectBar::box(const QString& kind) const {
    for (const Box& box : m_boxes)
        if (box.kind == kind) return box.box;
    return nullptr;
}

void ObjectEffectBar::showObject(const SceneObject* object, bool overlay) {
    m_updating = true;
    for (const Box& box : m_boxes) {
        // A null object or a missing effect leaves the box unticked.
        const SceneEffect* effect = object ? object->findEffect(box.kind) : nullptr;
        box.box->setChecked(effect && effect->enabled);
        box.box->setEnabled(overlay);
    }
    m_updating = false;
}

} // namespace ornell
