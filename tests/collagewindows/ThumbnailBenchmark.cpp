// Adds 100 twelve-megapixel JPEGs to the collage's image list and reports how long the last
// thumbnail takes to appear and the longest time the user-interface thread was held up.
// With --window they are added through the collage window's Add Images, which also fills
// the empty shapes of the pattern page.
// Usage: collage_thumbnail_benchmark [count] [--window]
#include "CollageTesting.h"
#include "TempDir.h"

#include "collagewindows/CollageWindow.h"
#include "collagewindows/ImageManager.h"
#include "collagewindows/ImageThumbnail.h"
#include "collagewindows/PatternPage.h"
#include "raster/ImageIO.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QScrollArea>
#include <QTimer>
#include <cstdio>
#include <filesystem>
#include <optional>

int main(int argc, char** argv) {
    using namespace ornell;
    QApplication application(argc, argv);
    const int count = argc > 1 ? std::max(1, std::atoi(argv[1])) : 100;
    const bool throughWindow = argc > 2 && std::string(argv[2]) == "--window";

    test::TempDir temp;
    test::WritePhotoJpeg(temp / "photo.jpg", 4000, 3000);
    std::vector<std::string> names;
    for (int i = 0; i < count; ++i) {
        names.push_back(temp / ("photo" + std::to_string(i) + ".jpg"));
        std::filesystem::copy_file(temp / "photo.jpg", names.back());
    }
    std::printf("%d JPEGs of 4000 x 3000, %lld bytes each\n", count,
                static_cast<long long>(std::filesystem::file_size(temp / "photo.jpg")));

    // The list alone in a scroll area (which owns it), or the window's.
    QScrollArea box;
    box.resize(168, 600);
    std::optional<CollageWindow> window;
    ImageManager* manager = nullptr;
    if (throughWindow) {
        window.emplace(nullptr, temp / "data/");
        window->show();
        manager = &window->imageManager();
    } else {
        manager = new ImageManager(&box, 100);
        box.show();
    }
    const auto done = [&] {
        return manager->Count() == count && manager->PendingCount() == 0 &&
               (!window || window->patternPage().pendingPictures() == 0);
    };

    // A timer that should fire every millisecond: the gaps between its ticks are the stalls.
    QElapsedTimer clock;
    qint64 lastTick = 0, longestStall = 0;
    QTimer ticker;
    ticker.setTimerType(Qt::PreciseTimer);
    QObject::connect(&ticker, &QTimer::timeout, [&] {
        const qint64 now = clock.elapsed();
        longestStall = std::max(longestStall, now - lastTick);
        lastTick = now;
    });
    ticker.start(1);
    clock.start();
    qint64 adding = 0;
    QTimer::singleShot(0, [&] {
        QElapsedTimer call;
        call.start();
        if (window)
            window->addImages(names);
        else
            manager->AddFiles(names);
        adding = call.elapsed();
    });
    test::WaitUntil(done, 600000);
    const qint64 lastPicture = clock.elapsed();
    ticker.stop();

    int withPicture = 0;
    for (int i = 0; i < manager->Count(); ++i) withPicture += manager->Thumbnail(i).hasPicture();
    std::printf("AddFiles itself: %lld ms\n", static_cast<long long>(adding));
    std::printf("thumbnails: %d of %d\nlast thumbnail (and shape picture) after: %lld ms\nlongest "
                "stall of the "
                "user-interface thread: %lld ms\n",
                withPicture, count, static_cast<long long>(lastPicture),
                static_cast<long long>(longestStall));

    QElapsedTimer whole;
    whole.start();
    const auto full = LoadPicture(names[0]);
    std::printf("for comparison, one full decode: %lld ms\n",
                static_cast<long long>(whole.elapsed()));
    return withPicture == count && full ? 0 : 1;
}
