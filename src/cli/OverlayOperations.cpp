#include "cli/Arguments.h"
#include "cli/Operations.h"
#include "raster/ColourRamps.h"

namespace ornell::cli {

void AddOverlayOperations(OperationTable& table) {
    table.push_back({"vignette", "STEPS INNER OUTER",
                     "the soft elliptic mask of the picture's box: STEPS ellipses from OUTER "
                     "(at the edges) to INNER (the middle), colours as RRGGBB or AARRGGBB",
                     3, 3, [](TBitmap32 picture, const auto& args, auto&) {
                         EllipseVignette(picture, {0, 0}, {picture.Width(), picture.Height()},
                                         ParseInt(args[0], "the steps", 0, 100000),
                                         ParseColour(args[1], "the inner colour"),
                                         ParseColour(args[2], "the outer colour"));
                         return picture;
                     }});
}

} // namespace ornell::cli
