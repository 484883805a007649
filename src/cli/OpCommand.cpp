/*
 * Implements the `op` command, which runs one engine operation from the operations table on a
 * picture file. RunOp either prints the table for --list, or takes the output options and --seed
 * and finds the operation by its exact name. It then checks how many arguments were given, guards
 * the output against replacing an input or an existing file, reads the input, runs the operation
 * with a seeded or clock-based Random, and saves the result. PrintList wraps each summary to a
 * fixed width.
 */
#include "cli/Arguments.h"
#include "cli/CliError.h"
#include "cli/Commands.h"
#include "cli/Operations.h"
#include "cli/OutputFiles.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

namespace ornell::cli {

namespace {

constexpr std::size_t kListWidth = 100;
constexpr const char* kListIndent = "    ";

// Each operation as it is written, then what it does and the ranges of its arguments,
// indented and wrapped at word boundaries.
void PrintList() {
    for (const Operation& op : Operations()) {
        std::printf("%s%s%s\n", op.name.c_str(), op.arguments.empty() ? "" : " ",
                    op.arguments.c_str());
        std::string line = kListIndent;
        std::size_t start = 0;
        while (start < op.summary.size()) {
            // When no space remains, space - start is huge and substr takes the rest of the
            // summary; setting start to the summary's size then ends the loop.
            const std::size_t space = op.summary.find(' ', start);
            const std::string word = op.summary.substr(start, space - start);
            // A word goes onto a new line only when the current line already holds a word, so a
            // single word longer than the width still gets printed, on a line of its own.
            if (line.size() > std::strlen(kListIndent) &&
                line.size() + 1 + word.size() > kListWidth) {
                std::printf("%s\n", line.c_str());
                line = kListIndent;
            }
            line += (line.size() > std::strlen(kListIndent) ? " " : "") + word;
            start = space == std::string::npos ? op.summary.size() : space + 1;
        }
        std::printf("%s\n", line.c_str());
    }
}

const Operation& Find(const std::string& name) {
    const auto& table = Operations();
    const auto it = std::find_if(table.begin(), table.end(),
                                 [&](const Operation& op) { return op.name == name; });
    if (it == table.end())
        throw UsageError("no operation '" + name + "' (ornell op --list shows them all)");
    return *it;
}

} // namespace

int RunOp(Arguments args) {
    if (args.size() == 1 && args[0] == "--list") {
        PrintList();
        return 0;
    }
    const OutputOptions options = TakeOutputOptions(args);
    const auto seed = TakeOption(args, "--seed");
    if (args.empty()) throw UsageError("op needs an operation (ornell op --list shows them all)");
    const Operation& op = Find(args[0]);
    const std::string usage = "usage: ornell op " + op.name +
                              (op.arguments.empty() ? "" : " " + op.arguments) + " IN OUT";
    // The words are NAME, the operation's arguments, IN and OUT, so three are not arguments.
    // "gamma 2 a.jpg b.jpg" gives 4 - 3 = 1. "gamma a.jpg" gives -1, which fails against gamma's
    // minimum of 1.
    const int count = static_cast<int>(args.size()) - 3;
    if (count < op.minArguments || count > op.maxArguments) throw UsageError(usage);
    const Arguments opArgs(args.begin() + 1, args.end() - 2);
    const std::string& in = args[args.size() - 2];
    const std::string& out = args.back();
    // The output name is checked before anything is read, so a bad extension fails at once.
    CheckPictureName(out);
    // Every word may name a picture the operation reads (blend reads a second one).
    RefuseInputsAsOutputs({out}, Arguments(args.begin() + 1, args.end() - 1), options);
    // With --no-clobber and an existing output, the command does nothing and still succeeds.
    if (!ShouldWrite(out, options)) return 0;

    Random random =
        seed ? Random(static_cast<std::uint64_t>(ParseInt(*seed, "--seed", 0, 0x7FFFFFFF)))
             : Random::FromClock();
    OperationContext context{random};
    Bitmap32 picture = ReadPicture(in);
    // The input path is passed along so that a JPEG output keeps the input's metadata; the picture
    // is moved into the operation rather than copied.
    SaveOutput(out, op.run(std::move(picture), opArgs, context), options, in);
    return 0;
}

} // namespace ornell::cli
