#pragma once

#include "dialogs/ToolDialog.h"

#include <QSlider>
#include <vector>

namespace ornell::test {

// Every operation a tool hands over, in order, as the editor would receive them.
struct HandOvers {
    explicit HandOvers(ToolDialog& tool) {
        QObject::connect(&tool, &ToolDialog::handedOver, &tool,
                         [this](const PictureOperation& operation) { list.push_back(operation); });
    }
    std::size_t count() const { return list.size(); }
    const PictureOperation& last() const { return list.back(); }

    std::vector<PictureOperation> list;
};

// Drags the slider's thumb to `value` with the mouse and lets go.
inline void dragSlider(QSlider& slider, int value) {
    slider.setSliderDown(true);
    slider.setSliderPosition(value);
    slider.setSliderDown(false);
}

} // namespace ornell::test
