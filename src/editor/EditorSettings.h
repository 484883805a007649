#pragma once

#include <QString>
#include <QStringList>

namespace ornell {

// The editor's choices kept from one run to the next, in the user's settings.

// Photos open at their own size, without the resize dialog, and the resize command takes any
// size the engine holds.
bool alwaysKeepFullSize();
void setAlwaysKeepFullSize(bool on);

// The working limit that follows from that choice.
int editorWorkingLimit();

// The quality JPEG pictures are saved with, 1..100 (92 until the user chose another).
int jpegSaveQuality();
void setJpegSaveQuality(int quality);

// The pictures opened or saved last, newest first, at most kRecentFileCount; files that are
// gone are left out.
inline constexpr int kRecentFileCount = 10;
QStringList recentFiles();
// Puts `path` first.
void addRecentFile(const QString& path);

} // namespace ornell
