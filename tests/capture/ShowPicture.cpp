// show_picture X Y W H: another X client for the screenshot tests. Shows the known picture
// in a borderless window at (X, Y), prints the window's id once it is painted, and stays
// until standard input closes.
#include "KnownPicture.h"

#include <QGuiApplication>
#include <QPainter>
#include <QRasterWindow>
#include <QSocketNotifier>

#include <cstdio>
#include <cstdlib>
#include <unistd.h>

namespace {

class PictureWindow : public QRasterWindow {
public:
    explicit PictureWindow(QImage picture)
        : picture_(std::move(picture)) {}

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter(this).drawImage(0, 0, picture_);
        if (!told_) {
            told_ = true;
            // Told after the paint reaches the server, so a screenshot taken now shows it.
            QMetaObject::invokeMethod(
                this,
                [this] {
                    std::printf("%llu\n", static_cast<unsigned long long>(winId()));
                    std::fflush(stdout);
                },
                Qt::QueuedConnection);
        }
    }

private:
    QImage picture_;
    bool told_ = false;
};

} // namespace

int main(int argc, char** argv) {
    QGuiApplication application(argc, argv);
    if (argc != 5) return 2;
    const int width = std::atoi(argv[3]);
    const int height = std::atoi(argv[4]);
    PictureWindow window(ornell::capture::test::KnownPicture(width, height));
    window.setFlags(Qt::Window | Qt::FramelessWindowHint);
    window.setGeometry(std::atoi(argv[1]), std::atoi(argv[2]), width, height);
    window.show();
    QSocketNotifier input(STDIN_FILENO, QSocketNotifier::Read);
    QObject::connect(&input, &QSocketNotifier::activated, &application, [&] {
        char byte;
        if (read(STDIN_FILENO, &byte, 1) <= 0) application.quit();
    });
    return application.exec();
}
