// ornell capture: a screenshot without a window.
#include "capture/CaptureError.h"
#include "capture/ScreenGrab.h"
#include "cli/Arguments.h"
#include "cli/CliError.h"
#include "cli/Commands.h"
#include "cli/OutputFiles.h"
#include "rasterqt/BitmapImage.h"

#include <QGuiApplication>
#include <QRect>

#include <optional>
#include <sstream>

namespace ornell::cli {

namespace {

constexpr const char* kUsage = "usage: ornell capture OUT [--region X,Y,W,H]";

// Parses 'X,Y,W,H' at commas. X and Y must lie in 0..1<<20, and W and H in 1..1<<20. For example,
// '10,20,300,200' gives the rectangle at (10,20) that is 300 wide and 200 high.
QRect ParseRegion(const std::string& text) {
    std::istringstream in(text);
    std::string part;
    int values[4];
    int count = 0;
    while (std::getline(in, part, ',')) {
        // A fifth part is refused before it is stored, which keeps the writes inside the
        // four-element array.
        if (count == 4) throw UsageError("--region takes four numbers: X,Y,W,H");
        values[count] = ParseInt(part, count < 2 ? "--region position" : "--region size",
                                 count < 2 ? 0 : 1, 1 << 20);
        ++count;
    }
    // Fewer than four parts are refused here. An empty text yields no parts at all, so it is
    // refused too.
    if (count != 4) throw UsageError("--region takes four numbers: X,Y,W,H");
    return {values[0], values[1], values[2], values[3]};
}

QImage Screenshot() {
    try {
        capture::RequireDisplay();
        // The xcb platform, whatever the environment asks for: the capture reads the X
        // server's windows.
        static char name[] = "ornell";
        // Qt requires argc and argv to stay valid for as long as the application object exists;
        // making them static does that.
        static char* argv[] = {name, nullptr};
        static int argc = 1;
        // This is set before the application is constructed, because the platform plugin is chosen
        // during that construction.
        qputenv("QT_QPA_PLATFORM", "xcb");
        const QGuiApplication application(argc, argv);
        // The grab runs while the application object is alive. The object is destroyed on leaving
        // the try block.
        return capture::GrabScreen().picture;
    } catch (const capture::CaptureError& e) {
        // A capture error becomes a Failure, so the command exits with status 1 rather than 2.
        throw Failure(std::string("no screenshot: ") + e.what());
    }
}

} // namespace

// Options are removed first, so only the output name should be left. The name and the region text
// are both checked before anything is captured, and when ShouldWrite declines the output, the
// screen is never grabbed.
int RunCapture(Arguments args) {
    const OutputOptions options = TakeOutputOptions(args);
    const auto regionText = TakeOption(args, "--region");
    if (args.size() != 1) throw UsageError(kUsage);
    const std::string out = args[0];
    CheckPictureName(out);
    const std::optional<QRect> region =
        regionText ? std::optional(ParseRegion(*regionText)) : std::nullopt;
    if (!ShouldWrite(out, options)) return 0;
    QImage picture = Screenshot();
    if (region) {
        // The region can be checked against the real screen size only after the grab. A region
        // lying partly off screen is a UsageError.
        if (!picture.rect().contains(*region)) {
            std::ostringstream message;
            message << "the region " << region->x() << ',' << region->y() << ',' << region->width()
                    << ',' << region->height() << " is not inside the " << picture.width() << " x "
                    << picture.height() << " screen";
            throw UsageError(message.str());
        }
        picture = picture.copy(*region);
    }
    SaveOutput(out, FromQImage(picture), options);
    return 0;
}

} // namespace ornell::cli
