/*
 * Implements the filter commands: listing filter names (with their families under --long),
 * filtering one picture or many into a folder, and generating preview pictures. Filtering turns
 * its words into in/out jobs, checks every output name, refuses outputs that are also inputs, and
 * then runs the jobs in parallel. A BatchReport counts done, skipped and failed pictures, and its
 * Finish decides the exit status. Each job's random source is seeded from --seed plus the job's
 * index, or from the clock when there is no seed.
 */
#include "cli/Arguments.h"
#include "cli/BatchReport.h"
#include "cli/CliError.h"
#include "cli/Commands.h"
#include "cli/FilterFamilies.h"
#include "cli/FilterNameLookup.h"
#include "cli/OutputFiles.h"
#include "filters/FilterCatalogue.h"
#include "filters/FilterPreviews.h"
#include "raster/Parallel.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <set>

namespace ornell::cli {

namespace {

struct Job {
    std::string in;
    std::string out;
};

std::string FileName(const std::string& path) {
    // Keeps only the last path part: '/a/b/c.heic' gives 'c.heic'.
    return std::filesystem::path(path).filename().string();
}

// Every picture into DIR under its own name.
std::vector<Job> FolderJobs(const std::string& name, const std::string& folder,
                            const Arguments& inputs) {
    if (inputs.empty()) throw UsageError("filter " + name + " -o DIR needs pictures to filter");
    if (!std::filesystem::is_directory(folder)) throw UsageError("no folder " + folder);
    std::vector<Job> jobs;
    std::set<std::string> names;
    for (const std::string& in : inputs) {
        // WritableName may change the extension, so 'x.heic' becomes 'x.jpg'. Duplicates are
        // checked after that change, so 'x.heic' and 'x.jpg', or 'a/p.png' and 'b/p.png', collide.
        const std::string out = WritableName(FileName(in));
        if (!names.insert(out).second)
            throw UsageError("two pictures would be written as " + out +
                             "; they would overwrite each other");
        jobs.push_back({in, (std::filesystem::path(folder) / out).string()});
    }
    return jobs;
}

// The pictures filtered in parallel, each on one thread with its own seed (the base seed plus
// its position, so that a run can be repeated); a picture that fails does not stop the
// others. Everything a user can get wrong is refused before the first picture is read.
int RunJobs(const std::string& name, const std::vector<Job>& jobs,
            const std::optional<std::string>& seed, const OutputOptions& options) {
    // Every output name is checked before any picture is read, so one bad name stops the whole
    // batch.
    std::vector<std::string> inputs, outputs;
    for (const Job& job : jobs) {
        CheckPictureName(job.out);
        inputs.push_back(job.in);
        outputs.push_back(job.out);
    }
    RefuseInputsAsOutputs(outputs, inputs, options);
    // Without --seed the base stays 0 and is not used, because each job then seeds from the clock.
    const std::uint64_t base =
        seed ? static_cast<std::uint64_t>(ParseInt(*seed, "--seed", 0, 0x7FFFFFFF)) : 0;

    BatchReport report(static_cast<int>(jobs.size()), options);
    ParallelFor(
        static_cast<int>(jobs.size()),
        [&](int first, int last) {
            for (int i = first; i < last; ++i) {
                const Job& job = jobs[static_cast<std::size_t>(i)];
                // Any std::exception, including a Failure from reading or saving, is counted as
                // one failure, and the loop moves on to the next job.
                try {
                    if (!ShouldWrite(job.out, options)) {
                        report.Skipped(job.out);
                        continue;
                    }
                    // For example, with seed 5 the third job (index 2) gets seed 7, whichever
                    // thread runs it.
                    Random random =
                        seed ? Random(base + static_cast<std::uint64_t>(i)) : Random::FromClock();
                    SaveOutput(job.out,
                               ApplyFilterByName(ReadPicture(job.in), name, {random, !seed}),
                               options, job.in);
                    report.Done(job.in, job.out);
                } catch (const std::exception& e) {
                    report.Failed(e.what());
                }
            }
        },
        1);
    // The exit status is 1 when any picture failed and 0 otherwise, including when every picture
    // was skipped.
    return report.Finish() ? 1 : 0;
}

} // namespace

int RunFilters(Arguments args) {
    // Only the single exact word --long turns on the long form; any other word is a usage error.
    const bool longForm = args.size() == 1 && args[0] == "--long";
    if (!args.empty() && !longForm) throw UsageError("usage: ornell filters [--long]");
    std::size_t width = 0;
    // The widest name sets the column width so the families line up. For example, if the widest
    // name has 12 characters, every name is padded to 12 before the two spaces.
    for (const std::string_view name : FilterNames()) width = std::max(width, name.size());
    for (const std::string_view name : FilterNames()) {
        const std::string_view family = FilterFamily(name);
        if (longForm)
            std::printf("%-*.*s  %.*s\n", static_cast<int>(width), static_cast<int>(name.size()),
                        name.data(), static_cast<int>(family.size()), family.data());
        else
            std::printf("%.*s\n", static_cast<int>(name.size()), name.data());
    }
    return 0;
}

int RunFilter(Arguments args) {
    const OutputOptions options = TakeOutputOptions(args);
    const auto seed = TakeOption(args, "--seed");
    const auto folder = TakeOption(args, "-o");
    const std::string usage =
        "usage: ornell filter NAME IN OUT [--seed N] | ornell filter NAME -o DIR IN...";
    if (args.empty()) throw UsageError(usage);
    const std::string name = ResolveFilterName(args[0]);
    const Arguments rest(args.begin() + 1, args.end());
    // With -o, every remaining word is an input; without it, exactly IN and OUT must remain.
    if (folder) return RunJobs(name, FolderJobs(name, *folder, rest), seed, options);
    if (rest.size() != 2) throw UsageError(usage);
    return RunJobs(name, {{rest[0], rest[1]}}, seed, options);
}

int RunPreviews(Arguments args) {
    if (args.size() != 1) throw UsageError("usage: ornell previews DIR");
    std::error_code error;
    // With an error_code, a failure is reported without throwing, and a folder that already exists
    // is not an error.
    std::filesystem::create_directories(args[0], error);
    if (error) throw Failure("cannot create " + args[0] + ": " + error.message());
    // If any preview is already in the folder, nothing is generated and the command still
    // succeeds.
    if (const auto present = ListFilterPreviews(args[0]); !present.empty()) {
        std::printf("%zu previews are already there; nothing made\n", present.size());
        return 0;
    }
    Random random = Random::FromClock();
    const int written = GenerateFilterPreviews(args[0], random);
    std::printf("%d previews made\n", written);
    // The count is printed first, and a shortfall is raised as a Failure only afterwards.
    if (written != static_cast<int>(PreviewFilterNames().size()))
        throw Failure("only " + std::to_string(written) + " previews could be made");
    return 0;
}

} // namespace ornell::cli
