#include "cli/Arguments.h"
#include "cli/CliError.h"
#include "cli/CollageContent.h"
#include "cli/Commands.h"
#include "cli/OutputFiles.h"
#include "collage/ImageJoint.h"
#include "collage/PatternCollage.h"

#include <algorithm>
#include <cstdio>
#include <stdexcept>

namespace ornell::cli {

namespace {

constexpr const char* kPatternUsage =
    "usage: ornell collage pattern PATTERN WxH OUT IMAGE... [--frame 0..11] [--background RRGGBB] "
    "[--rounded] [--shadow]";
constexpr const char* kJointUsage =
    "usage: ornell collage joint horizontal|vertical BORDER OUT IMAGE... [--colour RRGGBB] "
    "[--width N] [--height N]";

std::pair<int, int> ParseSize(const std::string& text) {
    const auto x = text.find('x');
    if (x == std::string::npos)
        throw UsageError("the size must be WIDTHxHEIGHT, not '" + text + "'");
    return {ParseInt(text.substr(0, x), "the width", 1, kMaxCollageSide),
            ParseInt(text.substr(x + 1), "the height", 1, kMaxCollageSide)};
}

// Says on standard error when the pictures and the shapes do not pair up; the collage is
// made all the same.
void TellUnpairedPictures(std::size_t pictures, std::size_t shapes, const std::string& pattern) {
    const char* plural = pictures == 1 ? "" : "s";
    if (pictures > shapes)
        std::fprintf(stderr,
                     "ornell: %s has %zu shapes; the last %zu of %zu pictures are left out\n",
                     pattern.c_str(), shapes, pictures - shapes, pictures);
    else if (pictures < shapes)
        std::fprintf(stderr, "ornell: %s has %zu shapes; %zu stay empty with %zu picture%s\n",
                     pattern.c_str(), shapes, shapes - pictures, pictures, plural);
}

// The page without a frame: the pattern over the background, filling it.
Bitmap32 Unframed(PatternPuzzle& pattern, int width, int height, Color32 background) {
    pattern.RenderAt(width, height);
    Bitmap32 page(width, height, background);
    Bitmap32 shapes = pattern.Output();
    shapes.drawMode = DrawMode::Blend;
    shapes.masterAlpha = 255;
    page.Draw(0, 0, shapes);
    return page;
}

// The pattern page: frame, background, pattern, then the pictures into the empty shapes in
// order. The page is exactly the requested size, its frame inside it.
int RunCollagePattern(Arguments args) {
    const OutputOptions options = TakeOutputOptions(args);
    const int frame =
        ParseInt(TakeOption(args, "--frame").value_or("1"), "--frame", 0, kBuiltinFrames);
    const auto background = TakeOption(args, "--background");
    const bool rounded = TakeSwitch(args, {"--rounded"});
    const bool shadow = TakeSwitch(args, {"--shadow"});
    if (args.size() < 3) throw UsageError(kPatternUsage);
    const auto [width, height] = ParseSize(args[1]);
    const std::string& out = args[2];
    CheckPictureName(out);
    const std::vector<std::string> pictures(args.begin() + 3, args.end());
    RefuseInputsAsOutputs({out}, pictures, options);
    for (const std::string& picture : pictures) CheckCollagePicture(picture);
    const Bytes pattern = ReadPatternBytes(args[0]);
    const Color32 backColour = background ? ParseColour(*background, "--background") : 0xFFFFFFFF;
    if (!ShouldWrite(out, options)) return 0;

    // Each setting renders the page again once there is a frame, so the frame comes last.
    PatternCollage collage;
    collage.SetBackColor(backColour);
    collage.SetRoundedCorner(rounded);
    collage.SetShadow(shadow);
    if (!collage.LoadPattern(pattern))
        throw Failure("cannot read " + args[0] + ": not a pattern file, or damaged");
    if (frame != 0) {
        const FramePieces pieces = ReadBuiltinFrame(frame);
        collage.SetFrame(&pieces.corner, &pieces.edge);
        if (!collage.SetExactCanvasSize(width, height))
            throw UsageError("the canvas " + args[1] + " must be at least " +
                             std::to_string(collage.MinimumExactSide()) +
                             " pixels a side with frame " + std::to_string(frame));
    }
    // The pictures go to the shapes in order, as "Add Images" fills an empty pattern.
    PatternPuzzle& shapes = collage.Pattern();
    const auto shapeCount = static_cast<std::size_t>(shapes.ShapeCount());
    for (std::size_t i = 0; i < std::min(pictures.size(), shapeCount); ++i) {
        const Bitmap32 picture = ReadPicture(pictures[i]);
        shapes.Shape(static_cast<int>(i)).SetImage(&picture);
    }
    collage.Render();
    const Bitmap32 page =
        frame != 0 ? collage.Collage() : Unframed(shapes, width, height, backColour);
    TellUnpairedPictures(pictures.size(), shapeCount, args[0]);
    SaveOutput(out, FlattenForFile(page, out), options);
    return 0;
}

// Shrinks one side of the joined picture to at most `bound` (0 for no bound). Each
// picture's scale is rounded on its own, so the side can come out a few pixels over; it is
// then asked for that much less again.
template <class Side, class SetSide>
void ShrinkTo(int bound, int border, Side side, SetSide setSide) {
    for (int target = bound, attempt = 0; bound && side() > bound; ++attempt) {
        if (attempt == 8 || target <= 2 * border)
            throw UsageError("the joined pictures cannot fit in " + std::to_string(bound) +
                             " pixels with a border of " + std::to_string(border));
        setSide(target);
        target -= std::max(0, side() - bound);
    }
}

int RunCollageJoint(Arguments args) {
    const OutputOptions options = TakeOutputOptions(args);
    const auto colour = TakeOption(args, "--colour");
    const auto maxWidth = TakeOption(args, "--width");
    const auto maxHeight = TakeOption(args, "--height");
    if (args.size() < 4 || (args[0] != "horizontal" && args[0] != "vertical"))
        throw UsageError(kJointUsage);
    const int border = ParseInt(args[1], "the border", 0, 100);
    const std::string& out = args[2];
    CheckPictureName(out);
    const int widthBound = maxWidth ? ParseInt(*maxWidth, "--width", 1, kMaxJointSide) : 0;
    const int heightBound = maxHeight ? ParseInt(*maxHeight, "--height", 1, kMaxJointSide) : 0;
    RefuseInputsAsOutputs({out}, Arguments(args.begin() + 3, args.end()), options);
    if (!ShouldWrite(out, options)) return 0;
    ImageJoint joint;
    joint.SetArrangement(args[0] == "horizontal" ? JointArrangement::Horizontal
                                                 : JointArrangement::Vertical);
    joint.SetBorderWidth(border);
    if (colour) joint.SetBorderColor(ParseColour(*colour, "--colour"));
    for (auto it = args.begin() + 3; it != args.end(); ++it) {
        CheckCollagePicture(*it);
        try {
            joint.AddImage(*it);
        } catch (const std::length_error& e) {
            throw Failure(e.what());
        } catch (const std::runtime_error&) {
            throw Failure("cannot read " + *it);
        }
    }
    // Bounding the height first: shrinking the width afterwards only lowers it further.
    ShrinkTo(
        heightBound, border, [&] { return joint.CanvasHeight(); },
        [&](int side) { joint.SetCanvasHeight(side); });
    ShrinkTo(
        widthBound, border, [&] { return joint.CanvasWidth(); },
        [&](int side) { joint.SetCanvasWidth(side); });
    SaveOutput(out, FlattenForFile(joint.Joined(), out), options);
    return 0;
}

} // namespace

int RunCollage(Arguments args) {
    if (!args.empty() && args[0] == "pattern")
        return RunCollagePattern(Arguments(args.begin() + 1, args.end()));
    if (!args.empty() && args[0] == "joint")
        return RunCollageJoint(Arguments(args.begin() + 1, args.end()));
    throw UsageError("usage: ornell collage pattern ... | joint ... (ornell --help)");
}

} // namespace ornell::cli
