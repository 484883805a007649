// ornell: the engine of Ornell Photo on the command line.
#include "cli/CliError.h"
#include "cli/Commands.h"

#include <cstdio>
#include <exception>
#include <string>

namespace {

using namespace ornell::cli;

// One entry of the command table: the word that picks the command, the line the help prints for
// it, and the function that gets the arguments after that word.
struct Command {
    const char* name;
    const char* usage;
    int (*run)(Arguments);
};

// Run searches this table in order and takes the first match, so the second "collage" entry is
// never reached by the lookup. It still adds its usage line to the help, and both entries run
// RunCollage.
const Command kCommands[] = {
    {"filters",
     "filters [--long]   the one-click filters in catalogue order (--long: with families)",
     RunFilters},
    {"filter",
     "filter NAME IN OUT | filter NAME -o DIR IN...   a one-click filter, as the editor "
     "applies it; many pictures in parallel. NAME in any letter case when that is unique. "
     "[--seed N] repeats a run",
     RunFilter},
    {"previews", "previews DIR   the filter gallery's preview files", RunPreviews},
    {"op", "op OPERATION ARGS... IN OUT   one engine operation (ornell op --list shows them)",
     RunOp},
    {"resource", "resource list | extract NAME TYPE OUT   the built-in resources", RunResource},
    {"collage",
     "collage pattern PATTERN WxH OUT IMAGE... [--frame 0..11] [--background RRGGBB] "
     "[--rounded] [--shadow]   a page of exactly W x H, the frame (0: none) inside it, its "
     "shapes filled with the pictures in order",
     RunCollage},
    {"collage",
     "collage joint horizontal|vertical BORDER OUT IMAGE... [--colour RRGGBB] [--width N] "
     "[--height N]   the pictures joined edge to edge, shrunk to fit the bounds given",
     RunCollage},
    {"pattern", "pattern dump PATTERN   a pattern file (.ppdf or a built-in name) as text",
     RunPattern},
    {"patterns",
     "patterns [--sheet OUT]   the built-in patterns with their shape counts and canvas sizes, "
     "or a contact sheet of them in that order",
     RunPatterns},
    {"capture",
     "capture OUT [--region X,Y,W,H]   a screenshot of the X11 screen the pointer is on, or "
     "of the region of it given in its pixels",
     RunCapture},
};

// Help goes to standard output. Its usage lines come from the command table in table order, so a
// new entry shows up here with no other edit.
void PrintHelp() {
    std::printf("ornell: the photo engine of Ornell Photo on the command line.\n\nusage:\n"
                "  ornell --help | --version   this text, or the version\n");
    for (const Command& command : kCommands) std::printf("  ornell %s\n", command.usage);
    std::printf(
        "\nThe commands that write pictures also take:\n"
        "  -n, --no-clobber   skip outputs that exist\n"
        "  --overwrite        let an output replace one of the inputs (refused otherwise)\n"
        "  -v, --verbose      a line for each finished picture\n"
        "  -q, --quiet        no progress bar and no summary line\n"
        "  -j N               N pictures and engine threads at once (default: all cores,\n"
        "                     or ORNELL_THREADS)\n"
        "  --quality N        JPEG and WebP quality, 1 to 100 (default 92)\n"
        "  --png-level N      PNG compression, 0 (none) to 9 (smallest, slowest; default 1)\n"
        "\nPictures are read as PNG, JPEG, BMP, TIFF, GIF, WebP, ICO, HEIC or AVIF whatever\n"
        "their names, and written by the output name's extension (.png, .jpg, .jpeg, .bmp,\n"
        ".tif, .tiff, .webp); a JPEG made from a JPEG keeps its EXIF, IPTC and XMP, its\n"
        "orientation set upright. An output that exists is replaced and keeps its\n"
        "permissions; a write-protected one is refused. Filtering ends with a summary line\n"
        "on standard error. Exit status: 0 done, 1 failed, 2 wrong usage.\n");
}

// Gives the exit status. With no arguments it prints help and returns 2, for help or version it
// returns 0, and otherwise it returns whatever the chosen command returns.
int Run(const Arguments& args) {
    if (args.empty()) {
        PrintHelp();
        return 2;
    }
    if (args[0] == "--help" || args[0] == "-h" || args[0] == "help") {
        PrintHelp();
        return 0;
    }
    if (args[0] == "--version") {
        std::printf("ornell %s\n", ORNELL_VERSION);
        return 0;
    }
    // Only the first argument is matched, exactly and with case. The command gets the rest of the
    // arguments without its own name.
    for (const Command& command : kCommands)
        if (args[0] == command.name) return command.run(Arguments(args.begin() + 1, args.end()));
    // An unknown command is thrown as a usage error, so main prints it and exits with status 2.
    throw UsageError("unknown command '" + args[0] + "' (ornell --help lists the commands)");
}

} // namespace

// argv[0], the program's own name, is dropped before Run sees the arguments.
int main(int argc, char** argv) {
    try {
        return Run(Arguments(argv + 1, argv + argc));
    } catch (const UsageError& e) {
        std::fprintf(stderr, "ornell: %s\n", e.what());
        return 2;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "ornell: %s\n", e.what());
        return 1;
    }
}
