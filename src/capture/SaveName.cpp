/*
 * Builds the save dialog's file names and filters for the two capture file types.
 * DefaultCaptureName fills a fixed prefix with the parts of a date-time, and WithCaptureExtension
 * appends ".png" or ".jpg" only when the chosen name lacks it.
 */
#include "capture/SaveName.h"

namespace ornell::capture {

namespace {

QString Extension(CaptureFileType type) {
    // Every type other than Png gets ".jpg", which is the extension the Jpeg filter also names.
    return type == CaptureFileType::Png ? QStringLiteral(".png") : QStringLiteral(".jpg");
}

} // namespace

QString CaptureFileFilter(CaptureFileType type) {
    return type == CaptureFileType::Png ? QStringLiteral("Portable Network Graphics (*.png)")
                                        : QStringLiteral("JPEG Image File (*.jpg)");
}

QString DefaultCaptureName(const QDateTime& when) {
    const QDate date = when.date();
    const QTime time = when.time();
    return QStringLiteral("Quorvel%1%2-%3-%4-%5-%6")
        .arg(date.year())
        .arg(date.month())
        .arg(date.day())
        .arg(time.hour())
        .arg(time.minute())
        .arg(time.second());
}

QString WithCaptureExtension(const QString& name, CaptureFileType type) {
    const QString extension = Extension(type);
    // The comparison ignores case, so "shot.PNG" stays as it is for Png, while "shot.jpeg" becomes
    // "shot.jpeg.jpg" for Jpeg.
    if (name.endsWith(extension, Qt::CaseInsensitive)) return name;
    return name + extension;
}

} // namespace ornell::capture
