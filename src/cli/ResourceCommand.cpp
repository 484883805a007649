/*
 * Implements `resource`, which lists the embedded resources by name, type and size in bytes, or
 * writes one found by name and type to a file. Any other form of the arguments gives the usage
 * error.
 */
#include "cli/CliError.h"
#include "cli/Commands.h"
#include "common/Files.h"
#include "raster/Resources.h"

#include <cstdio>

namespace ornell::cli {

int RunResource(Arguments args) {
    if (args.size() == 1 && args[0] == "list") {
        for (const ResourceEntry& entry : ListResources())
            std::printf("%-24s %-6s %10zu\n", entry.name, entry.type,
                        static_cast<std::size_t>(entry.end - entry.begin));
        return 0;
    }
    if (args.size() == 4 && args[0] == "extract") {
        const auto bytes = FindResource(args[1], args[2]);
        if (!bytes) throw Failure("no resource " + args[1] + " of type " + args[2]);
        try {
            // Errors from the write are rethrown as Failure with the same message.
            WriteFileAtomically(args[3], *bytes);
        } catch (const std::exception& e) {
            throw Failure(e.what());
        }
        return 0;
    }
    throw UsageError("usage: ornell resource list | extract NAME TYPE OUT");
}

} // namespace ornell::cli
