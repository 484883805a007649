#pragma once

#include <QImage>
#include <QString>

namespace ornell {

// The editor's objects on the desktop clipboard. An object goes there as its object text
// under a type of our own, so that any running editor can paste it, together with a PNG of
// it for other programs; a whole picture goes as a picture. Reading prefers our type: our
// own object comes back as an object even though a picture of it is there too.

inline constexpr const char* kObjectMimeType = "application/x-ornell-object";

void putObjectOnClipboard(const QString& objectText, const QImage& picture);
void putPictureOnClipboard(const QImage& picture);

// The object text on the clipboard; empty when there is none of ours.
QString clipboardObjectText();
// The picture on the clipboard when it holds no object of ours; null otherwise.
QImage clipboardPicture();

} // namespace ornell
