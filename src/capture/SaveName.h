#pragma once

#include <QDateTime>
#include <QString>

namespace ornell::capture {

// The file types the capture's save dialog offers.
enum class CaptureFileType { Png, Jpeg };

// The save dialog's filter text of each type.
QString CaptureFileFilter(CaptureFileType type);

// The name the save dialog proposes: the maker's name, then year and month without a
// separator, then day, hour, minute and second after dashes, all without leading zeros.
QString DefaultCaptureName(const QDateTime& when);

// The chosen name with the type's extension added unless it already ends in it (in any
// letter case).
QString WithCaptureExtension(const QString& name, CaptureFileType type);

} // namespace ornell::capture
