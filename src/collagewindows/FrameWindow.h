#pragma once

#include "collagewindows/SettingsWindow.h"

#include <string>

namespace ornell {

class ImageGrid;
class PatternPage;

// The path of a piece ("TopLeft" or "Top") of built-in frame `number` (from 1).
std::string BuiltinFramePiece(const std::string& dataFolder, int number, const char* piece);

// The pattern page's frame chooser: the icons of the built-in frames ("GUI/Frame Icons" of
// the data folder). Choosing icon i makes frame i + 1 the collage's frame. Made, it chooses
// the first icon, which applies frame 1 again.
class FrameWindow : public SettingsWindow {
    Q_OBJECT

public:
    FrameWindow(const std::string& dataFolder, PatternPage& page, QWidget* parent);

    ImageGrid& frames() { return *m_frames; }

    // Built-in frame `index` + 1 becomes the collage's frame. Pieces that cannot be read, or
    // that the collage refuses, are told and the current frame stays; false then.
    bool applyFrame(int index);

private:
    std::string m_dataFolder;
    PatternPage& m_page;
    ImageGrid* m_frames;
};

} // namespace ornell
