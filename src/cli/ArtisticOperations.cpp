/*
 * Registers the artistic filters as command-line operations. Each entry has a name, an argument
 * usage, a description, the fewest and most arguments, and a function that parses its arguments
 * and returns the filtered picture.
 */
#include "cli/Arguments.h"
#include "cli/CliError.h"
#include "cli/Operations.h"
#include "raster/CanvasTexture.h"
#include "raster/Emboss.h"
#include "raster/Mosaic.h"
#include "raster/Noise.h"
#include "raster/PencilSketch.h"

namespace ornell::cli {

void AddArtisticOperations(OperationTable& table) {
    table.push_back(
        {"noise", "AMOUNT [mono]",
         "add colour noise of AMOUNT 0..1000, or the same noise to all channels with mono", 1, 2,
         [](Bitmap32 picture, const auto& args, OperationContext& context) {
             // With two arguments the second must be exactly "mono"; anything else is a usage
             // error.
             const int amount = ParseInt(args[0], "the amount", 0, 1000);
             if (args.size() == 2 && args[1] != "mono")
                 throw UsageError("noise takes 'mono' or nothing after the amount");
             // MonoNoise adds the same noise to all channels, and ColourNoise adds separate noise
             // to each; both draw from the context's random source.
             if (args.size() == 2)
                 MonoNoise(picture, amount, context.random);
             else
                 ColourNoise(picture, amount, context.random);
             return picture;
         }});
    table.push_back({"mosaic", "N", "cells of N x N pixels (1..100000) from the top-left corner", 1,
                     1, [](Bitmap32 picture, const auto& args, auto&) {
                         // Most filters here change picture in place and return it.
                         Mosaic(picture, ParseInt(args[0], "the cell size", 1, 100000));
                         return picture;
                     }});
    table.push_back({"canvas", "DIRECTION DEPTH",
                     "emboss a canvas weave (direction 1..4, depth 1..50)", 2, 2,
                     [](Bitmap32 picture, const auto& args, auto&) {
                         CanvasTexture(picture, ParseInt(args[0], "the direction", 1, 4),
                                       ParseInt(args[1], "the depth", 1, 50));
                         return picture;
                     }});
    table.push_back({"pencil-sketch", "RADIUS", "a grey pencil drawing, strokes RADIUS 1..20 wide",
                     1, 1, [](Bitmap32 picture, const auto& args, auto&) {
                         // pencil-sketch instead returns a separate bitmap, which PencilSketch
                         // fills from the input.
                         Bitmap32 sketch;
                         PencilSketch(picture, sketch, ParseInt(args[0], "the radius", 1, 20));
                         return sketch;
                     }});
    table.push_back({"emboss", "AZIMUTH ELEVATION DEPTH",
                     "a grey relief of the red channel lit from AZIMUTH (0..360) at ELEVATION "
                     "(0..180) degrees, depth 1..100",
                     3, 3, [](Bitmap32 picture, const auto& args, auto&) {
                         EmbossFilter filter;
                         // The angles are parsed as doubles and the depth as a whole number; Apply
                         // then changes the picture in place.
                         filter.azimuth = ParseDouble(args[0], "the azimuth", 0, 360);
                         filter.elevation = ParseDouble(args[1], "the elevation", 0, 180);
                         filter.depth = ParseInt(args[2], "the depth", 1, 100);
                         filter.Apply(picture);
                         return picture;
                     }});
}

} // namespace ornell::cli
