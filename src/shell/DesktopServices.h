#pragma once

#include <QString>
#include <QStringList>

namespace ornell {

// Ids of the user's special folders, as the rest of the program names them.
inline constexpr int kDesktopFolder = 0;
inline constexpr int kLocalApplicationDataFolder = 28;

// The path of a special folder without a trailing separator, or empty for an unknown id
// or a folder the system does not know.
QString specialFolder(int id);

// Opens a web address (http or https) in the browser, or an existing local file with the
// program the desktop associates with it. Anything else is logged and ignored, so text
// from outside cannot run a program or reach another kind of address.
void openDocument(const QString& addressOrPath);

// Starts `program` with `arguments` as a process of its own that outlives this one. No
// shell sees the arguments and nothing in them is expanded. 0 on success; -1 and the log
// line "CreateProcess Error:" + why on failure.
int startProcess(const QString& program, const QStringList& arguments);

// Starts the photo collage: this program again, with the switch "-PhotoJoin".
int startCollageMode();

} // namespace ornell
