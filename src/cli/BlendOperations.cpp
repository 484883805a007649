/*
 * Registers the blend operation in the operation table. Its lambda parses the mode and opacity,
 * reads the foreground picture named by the third word, and refuses a foreground of a different
 * size with a Failure that names both sizes. It then composites the foreground onto the picture in
 * place and returns the picture.
 */
#include "cli/Arguments.h"
#include "cli/CliError.h"
#include "cli/Commands.h"
#include "cli/Operations.h"
#include "raster/BlendModes.h"

namespace ornell::cli {

void AddBlendOperations(OperationTable& table) {
    table.push_back(
        {"blend", "MODE OPACITY FOREGROUND",
         "FOREGROUND (a picture of the same size) composite-blended onto the picture in mode "
         "0..36 at opacity 0..255",
         3, 3, [](Bitmap32 picture, const auto& args, auto&) {
             // Both numbers are parsed before the foreground file is read, so a mistyped mode or
             // opacity is reported before any file is opened. The mode's upper bound,
             // kBlendModeCount - 1, keeps it within the counted modes for the cast to BlendMode
             // below.
             const int mode = ParseInt(args[0], "MODE", 0, kBlendModeCount - 1);
             const int opacity = ParseInt(args[1], "OPACITY", 0, 255);
             const Bitmap32 foreground = ReadPicture(args[2]);
             if (foreground.Width() != picture.Width() || foreground.Height() != picture.Height())
                 throw Failure(args[2] + " is " + std::to_string(foreground.Width()) + "x" +
                               std::to_string(foreground.Height()) + ", the picture " +
                               std::to_string(picture.Width()) + "x" +
                               std::to_string(picture.Height()) + ": they must be the same size");
             BlendBitmap(picture, foreground, static_cast<BlendMode>(mode), opacity);
             return picture;
         }});
}

} // namespace ornell::cli
