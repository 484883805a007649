#pragma once

#include <QString>

namespace ornell {

// The application name: the editor's caption, the About text, the tail of the usage
// report's user agent. The same in every language.
inline constexpr const char* kApplicationName = "Quorvel Ornell Photo v2.5";

// The application titles of the two modes, set before their main windows exist.
inline constexpr const char* kEditorTitle = "Quorvel Ornell Photo";
inline constexpr const char* kCollageTitle = "Quorvel Photo Collage";

// Sets the title the desktop shows for the application as a whole.
void setApplicationTitle(const QString& title);
QString applicationTitle();

} // namespace ornell

class QWidget;

namespace ornell {

// Places a top-level window in the middle of its screen's free area.
void centreOnScreen(QWidget& window);

} // namespace ornell
