#include "cli/Arguments.h"
#include "cli/CliError.h"
#include "cli/CollageContent.h"
#include "cli/Commands.h"
#include "collage/ImageJoint.h"
#include "collage/PatternCollage.h"

#include <algorithm>
#include <stdexcept>

namespace ornell::cli {

namespace {

constexpr const char* kPatternUsage =
    "usage: ornell collage pattern PATTERN WxH OUT IMAGE... [--frame N] [--background RRGGBB] "
    "[--rounded] [--shadow]";
constexpr const char* kJointUsage =
    "usage: ornell collage joint horizontal|vertical BORDER OUT IMAGE... [--colour RRGGBB]";

// Removes a switch such as "--shadow" from args and tells whether it was there.
bool TakeSwitch(Arguments& args, const std::string& name) {
    const auto it = std::find(args.begin(), args.end(), name);
    if (it == args.end()) return false;
    args.erase(it);
    return true;
}

std::pair<int, int> ParseSize(const std::string& text) {
    const auto x = text.find('x');
    if (x == std::string::npos)
        throw UsageError("the size must be WIDTHxHEIGHT, not '" + text + "'");
    return {ParseInt(text.substr(0, x), "the width", 1, kMaxCollageSide),
            ParseInt(text.substr(x + 1), "the height", 1, kMaxCollageSide)};
}

// The pattern page: frame, background, pattern, then the pictures into the empty shapes in
// order. The canvas is the requested size rounded up to whole frame tiles.
int RunCollagePattern(Arguments args) {
    const int frame =
        ParseInt(TakeOption(args, "--frame").value_or("1"), "--frame", 1, kBuiltinFrames);
    const auto background = TakeOption(args, "--background");
    const bool rounded = TakeSwitch(args, "--rounded");
    const bool shadow = TakeSwitch(args, "--shadow");
    if (args.size() < 3) throw UsageError(kPatternUsage);
    const auto [width, height] = ParseSize(args[1]);
    const std::string& out = args[2];
    CheckPictureName(out);
    const std::vector<std::string> pictures(args.begin() + 3, args.end());
    for (const std::string& picture : pictures) CheckCollagePicture(picture);
    const Bytes pattern = ReadPatternBytes(args[0]);

    PatternCollage collage;
    const FramePieces pieces = ReadBuiltinFrame(frame);
    collage.SetFrame(&pieces.corner, &pieces.edge);
    if (!collage.SetCanvasWidth(width) || !collage.SetCanvasHeight(height))
        throw UsageError("the canvas " + args[1] + " is more than " +
                         std::to_string(kMaxCollageSide) +
                         " pixels a side once rounded up to whole frame tiles");
    if (background) collage.SetBackColor(ParseColour(*background, "--background"));
    collage.SetRoundedCorner(rounded);
    collage.SetShadow(shadow);
    if (!collage.LoadPattern(pattern))
        throw Failure("cannot read " + args[0] + ": not a pattern file, or damaged");
    // The pictures go to the shapes in order, as "Add Images" fills an empty pattern.
    PatternPuzzle& shapes = collage.Pattern();
    const std::size_t given =
        std::min(pictures.size(), static_cast<std::size_t>(shapes.ShapeCount()));
    for (std::size_t i = 0; i < given; ++i) {
        const Bitmap32 picture = ReadPicture(pictures[i]);
        shapes.Shape(static_cast<int>(i)).SetImage(&picture);
    }
    collage.Render();
    WritePicture(out, FlattenForFile(collage.Collage(), out));
    return 0;
}

int RunCollageJoint(Arguments args) {
    const auto colour = TakeOption(args, "--colour");
    if (args.size() < 4 || (args[0] != "horizontal" && args[0] != "vertical"))
        throw UsageError(kJointUsage);
    const int border = ParseInt(args[1], "the border", 0, 100);
    const std::string& out = args[2];
    CheckPictureName(out);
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
    WritePicture(out, FlattenForFile(joint.Joined(), out));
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
