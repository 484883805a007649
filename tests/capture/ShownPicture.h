#pragma once

#include <QProcess>
#include <QRect>

#include <cstdint>

namespace ornell::capture::test {

// Another X client showing the known picture at a place on the screen, until destroyed.
class ShownPicture {
public:
    explicit ShownPicture(const QRect& place) {
        process_.start(SHOW_PICTURE,
                       {QString::number(place.x()), QString::number(place.y()),
                        QString::number(place.width()), QString::number(place.height())});
        while (process_.waitForReadyRead(10000) && !process_.canReadLine()) {}
        window_ = process_.readLine().trimmed().toUInt();
    }
    ~ShownPicture() {
        process_.closeWriteChannel();
        process_.waitForFinished(10000);
    }
    uint32_t Window() const { return window_; }

private:
    QProcess process_;
    uint32_t window_ = 0;
};

} // namespace ornell::capture::test
