/*
 * Registers the gaussian-blur, unsharp, sharpen and motion-blur operations in the operation table.
 * Each lambda parses its words with range-checked ParseInt or ParseDouble, runs one raster filter
 * on the picture it was handed, and returns that picture. For the Gaussian blur, a helper first
 * sorts out the optional method word and the optional second radius into a GaussianBlurFilter,
 * then the lambda runs it.
 */
#include "cli/Arguments.h"
#include "cli/CliError.h"
#include "cli/Operations.h"
#include "raster/GaussianBlur.h"
#include "raster/MotionBlur.h"
#include "raster/Sharpen.h"

namespace ornell::cli {

namespace {

// The upper bound for both Gaussian radii; it is the 0..10000 given in the operation's help text.
constexpr double kLargestRadius = 10000;

// R [VR] [recursive|run-length]
GaussianBlurFilter GaussianBlurFrom(std::vector<std::string> args) {
    // args is a copy, so a trailing method word can be popped off it. For example, '5 recursive'
    // selects the recursive method and leaves ['5'], while '5 3' keeps the filter's default
    // method.
    GaussianBlurFilter blur;
    if (args.back() == "recursive" || args.back() == "run-length") {
        // A lone method word would leave no radius for args[0] once it is popped.
        if (args.size() == 1) throw UsageError("gaussian-blur needs a radius before the method");
        blur.method = args.back() == "recursive" ? GaussianBlurFilter::Method::Recursive
                                                 : GaussianBlurFilter::Method::RunLength;
        args.pop_back();
    }
    // This is checked after the method word is removed, so '1 2 3' is refused as three radii.
    if (args.size() > 2) throw UsageError("gaussian-blur takes at most two radii");
    blur.horizontalRadius = ParseDouble(args[0], "the radius", 0, kLargestRadius);
    // With one radius the blur is the same both ways: '4' sets both horizontal and vertical to 4.
    blur.verticalRadius = args.size() == 2
                              ? ParseDouble(args[1], "the vertical radius", 0, kLargestRadius)
                              : blur.horizontalRadius;
    return blur;
}

} // namespace

void AddBlurOperations(OperationTable& table) {
    table.push_back({"gaussian-blur", "R [VR] [recursive|run-length]",
                     "Gaussian blur, columns with VR (default R) then rows with R (radii 0..10000)",
                     1, 3, [](Bitmap32 picture, const auto& args, auto&) {
                         GaussianBlurFrom(args).Execute(picture);
                         return picture;
                     }});
    table.push_back({"unsharp", "THRESHOLD RADIUS AMOUNT",
                     "sharpen by the difference from a Gaussian blur (threshold 0..255, radius "
                     "0.1..250, amount 0.01..5)",
                     3, 3, [](Bitmap32 picture, const auto& args, auto&) {
                         // Function arguments are evaluated in an unspecified order, so when
                         // several values are wrong, which one is reported is not fixed.
                         UnsharpMask(picture, ParseInt(args[0], "the threshold", 0, 255),
                                     ParseDouble(args[1], "the radius", 0.1, 250),
                                     ParseDouble(args[2], "the amount", 0.01, 5));
                         return picture;
                     }});
    table.push_back({"sharpen", "0|1", "sharpen with the strong (0) or the light (1) 3x3 kernel", 1,
                     1, [](Bitmap32 picture, const auto& args, auto&) {
                         Sharpen(picture, ParseInt(args[0], "the kind", 0, 1));
                         return picture;
                     }});
    table.push_back(
        {"motion-blur", "LENGTH ANGLE",
         "blur along a line LENGTH (0..10000) pixels each way at ANGLE degrees (-90..90)", 2, 2,
         [](Bitmap32 picture, const auto& args, auto&) {
             // The same bitmap is passed as both source and destination.
             MotionBlur(picture, picture, ParseInt(args[0], "the length", 0, 10000),
                        ParseInt(args[1], "the angle", -90, 90));
             return picture;
         }});
}

} // namespace ornell::cli
