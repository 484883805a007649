/*
 * Helpers for window tests: write a seeded photo-like JPEG, and pump Qt events until a condition
 * holds or time runs out.
 */
#include "CollageTesting.h"

#include "PhotoLike.h"
#include "raster/ImageIO.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QThread>

namespace ornell::test {

void WritePhotoJpeg(const std::string& path, int width, int height, unsigned seed) {
    SaveJPEG(path, MakePhotoLike(width, height, seed));
}

bool WaitUntil(const std::function<bool()>& done, int milliseconds) {
    QElapsedTimer clock;
    clock.start();
    while (!done() && clock.elapsed() < milliseconds) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        QThread::msleep(2);
    }
    // Asked once more so the answer reflects the final state.
    return done();
}

} // namespace ornell::test
