#include "cli/Arguments.h"
#include "cli/CliError.h"
#include "cli/Commands.h"
#include "cli/Operations.h"

#include <algorithm>
#include <cstdio>

namespace ornell::cli {

namespace {

void PrintList() {
    std::size_t width = 0;
    for (const Operation& op : Operations())
        width = std::max(width, op.name.size() + 1 + op.arguments.size());
    for (const Operation& op : Operations()) {
        const std::string head = op.arguments.empty() ? op.name : op.name + " " + op.arguments;
        std::printf("%-*s  %s\n", static_cast<int>(width), head.c_str(), op.summary.c_str());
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
    const auto seed = TakeOption(args, "--seed");
    if (args.empty()) throw UsageError("op needs an operation (ornell op --list shows them all)");
    const Operation& op = Find(args[0]);
    const std::string usage = "usage: ornell op " + op.name +
                              (op.arguments.empty() ? "" : " " + op.arguments) + " IN OUT";
    const int count = static_cast<int>(args.size()) - 3;
    if (count < op.minArguments || count > op.maxArguments) throw UsageError(usage);
    const Arguments opArgs(args.begin() + 1, args.end() - 2);
    const std::string& in = args[args.size() - 2];
    const std::string& out = args.back();
    CheckPictureName(out);

    Random random =
        seed ? Random(static_cast<std::uint64_t>(ParseInt(*seed, "--seed", 0, 0x7FFFFFFF)))
             : Random::FromClock();
    OperationContext context{random};
    Bitmap32 picture = ReadPicture(in);
    WritePicture(out, op.run(std::move(picture), opArgs, context));
    return 0;
}

} // namespace ornell::cli
