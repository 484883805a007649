#pragma once

#include <QMainWindow>
#include <memory>

namespace ornell {

// Everything before the application object: the banner, the settings block, the text
// table from the language file, and the parameters written to the log.
void prepareProcess(int argc, const char* const* argv);

// Sets the application title of the mode and creates its main window: the photo collage
// when `photoJoin`, else the picture editor.
std::unique_ptr<QMainWindow> createMainWindow(bool photoJoin);

// The whole program: prepares the process, shows the main window of the mode the command
// line chooses and runs until it closes.
int runOrnellPhoto(int argc, char** argv);

} // namespace ornell
