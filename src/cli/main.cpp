// ornell: the engine of Ornell Photo on the command line.
#include "cli/CliError.h"
#include "cli/Commands.h"

#include <cstdio>
#include <exception>
#include <string>

namespace {

using namespace ornell::cli;

struct Command {
    const char* name;
    const char* usage;
    int (*run)(Arguments);
};

const Command kCommands[] = {
    {"filters", "filters   the one-click filters, one name a line, in catalogue order", RunFilters},
    {"filter",
     "filter NAME IN OUT [--seed N] | filter NAME -o DIR IN...   a one-click filter, as the "
     "editor applies it; many pictures in parallel",
     RunFilter},
    {"previews", "previews DIR   the filter gallery's preview files", RunPreviews},
    {"op", "op OPERATION ARGS... IN OUT   one engine operation (ornell op --list shows them)",
     RunOp},
    {"resource", "resource list | extract NAME TYPE OUT   the built-in resources", RunResource},
};

void PrintHelp() {
    std::printf("ornell: the photo engine of Ornell Photo on the command line.\n\nusage:\n"
                "  ornell --help | --version\n");
    for (const Command& command : kCommands) std::printf("  ornell %s\n", command.usage);
    std::printf(
        "\nPictures are read as PNG, JPEG or BMP whatever their names, and written by the\n"
        "output name's extension (.png, .jpg, .jpeg, .bmp). Exit status: 0 done, 1 failed,\n"
        "2 wrong usage.\n");
}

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
    for (const Command& command : kCommands)
        if (args[0] == command.name) return command.run(Arguments(args.begin() + 1, args.end()));
    throw UsageError("unknown command '" + args[0] + "' (ornell --help lists the commands)");
}

} // namespace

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
