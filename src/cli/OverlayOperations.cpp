/*
 * Adds two operations that paint over the whole picture: a radial colour ramp composited in a
 * chosen mode, and an elliptic vignette. Each lambda parses and range-checks its arguments, edits
 * the picture in place and returns it.
 */
#include "cli/Arguments.h"
#include "cli/Operations.h"
#include "raster/ColourRamps.h"

namespace ornell::cli {

void AddOverlayOperations(OperationTable& table) {
    table.push_back({"radial-overlay", "CENTRE EDGE MODE REACH",
                     "blend a radial ramp from CENTRE to EDGE (AARRGGBB) onto the picture in "
                     "composite mode 0..36, reaching REACH (0..100) times the picture's size",
                     4, 4, [](Bitmap32 picture, const auto& args, auto&) {
                         RadialOverlay(picture, ParseColour(args[0], "the centre colour"),
                                       ParseColour(args[1], "the edge colour"),
                                       ParseInt(args[2], "the mode", 0, 36),
                                       ParseDouble(args[3], "the reach", 0, 100));
                         return picture;
                     }});
    table.push_back(
        {"vignette", "STEPS INNER OUTER",
         "the soft elliptic mask of the picture's box: STEPS (0..100000) ellipses from OUTER "
         "(at the edges) to INNER (the middle), colours as RRGGBB or AARRGGBB",
         3, 3, [](Bitmap32 picture, const auto& args, auto&) {
             // The box runs from 0,0 to the picture's width and height, so the ellipses span the
             // whole picture.
             EllipseVignette(picture, {0, 0}, {picture.Width(), picture.Height()},
                             ParseInt(args[0], "the steps", 0, 100000),
                             ParseColour(args[1], "the inner colour"),
                             ParseColour(args[2], "the outer colour"));
             return picture;
         }});
}

} // namespace ornell::cli
