#include "cli/Arguments.h"
#include "cli/CliError.h"
#include "cli/Commands.h"
#include "common/Text.h"
#include "filters/FilterCatalogue.h"
#include "filters/FilterPreviews.h"
#include "raster/Parallel.h"

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <filesystem>
#include <mutex>
#include <set>
#include <unistd.h>

namespace ornell::cli {

namespace {

std::size_t EditDistance(const std::string& a, const std::string& b) {
    std::vector<std::size_t> row(b.size() + 1);
    for (std::size_t j = 0; j <= b.size(); ++j) row[j] = j;
    for (std::size_t i = 1; i <= a.size(); ++i) {
        std::size_t diagonal = row[0];
        row[0] = i;
        for (std::size_t j = 1; j <= b.size(); ++j) {
            const std::size_t above = row[j];
            row[j] = std::min({row[j] + 1, row[j - 1] + 1, diagonal + (a[i - 1] != b[j - 1])});
            diagonal = above;
        }
    }
    return row[b.size()];
}

// The usage error for a name outside the catalogue, naming the closest names.
UsageError UnknownFilter(const std::string& name) {
    std::vector<std::pair<std::size_t, std::string_view>> ranked;
    for (const std::string_view candidate : FilterNames())
        ranked.emplace_back(EditDistance(AsciiLower(name), AsciiLower(candidate)), candidate);
    std::stable_sort(ranked.begin(), ranked.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    std::string text = "no filter '" + name + "'; the closest are";
    for (std::size_t i = 0; i < 3; ++i)
        text += (i == 0 ? " '" : i == 2 ? " and '" : ", '") + std::string(ranked[i].second) + "'";
    return UsageError(text + " (ornell filters lists them all)");
}

// A progress bar on standard error when it is a terminal.
class Progress {
public:
    explicit Progress(int total)
        : m_total(total)
        , m_shown(isatty(2) != 0) {
        Show();
    }
    void Step() {
        ++m_done;
        Show();
    }
    void Finish() {
        if (m_shown) std::fputs("\n", stderr);
    }

private:
    void Show() {
        if (!m_shown) return;
        const int width = 30, filled = m_total ? m_done * width / m_total : width;
        std::fprintf(stderr, "\r[%s%s] %d/%d", std::string(filled, '#').c_str(),
                     std::string(width - filled, '.').c_str(), m_done, m_total);
        std::fflush(stderr);
    }
    int m_total;
    int m_done = 0;
    bool m_shown;
};

std::string FileName(const std::string& path) {
    return std::filesystem::path(path).filename().string();
}

int RunBatch(const std::string& name, const std::string& folder, const Arguments& inputs,
             const std::optional<std::string>& seed) {
    if (inputs.empty()) throw UsageError("filter " + name + " -o DIR needs pictures to filter");
    if (!std::filesystem::is_directory(folder)) throw UsageError("no folder " + folder);
    std::set<std::string> names;
    for (const std::string& in : inputs) {
        CheckPictureName(in);
        if (!names.insert(FileName(in)).second)
            throw UsageError("two pictures are named " + FileName(in) +
                             "; they would overwrite each other");
    }
    const std::uint64_t base =
        seed ? static_cast<std::uint64_t>(ParseInt(*seed, "--seed", 0, 0x7FFFFFFF)) : 0;

    std::mutex mutex;
    Progress progress(static_cast<int>(inputs.size()));
    std::atomic<int> failed{0};
    ParallelFor(
        static_cast<int>(inputs.size()),
        [&](int first, int last) {
            for (int i = first; i < last; ++i) {
                const std::string& in = inputs[static_cast<std::size_t>(i)];
                std::string error;
                try {
                    Random random =
                        seed ? Random(base + static_cast<std::uint64_t>(i)) : Random::FromClock();
                    const Bitmap32 result =
                        ApplyFilterByName(ReadPicture(in), name, {random, !seed});
                    WritePicture((std::filesystem::path(folder) / FileName(in)).string(), result);
                } catch (const std::exception& e) {
                    error = e.what();
                    ++failed;
                }
                std::lock_guard lock(mutex);
                if (!error.empty())
                    std::fprintf(stderr, "%sornell: %s\n", isatty(2) ? "\r" : "", error.c_str());
                progress.Step();
            }
        },
        1);
    progress.Finish();
    return failed ? 1 : 0;
}

} // namespace

int RunFilters(Arguments args) {
    if (!args.empty()) throw UsageError("usage: ornell filters");
    for (const std::string_view name : FilterNames())
        std::printf("%.*s\n", static_cast<int>(name.size()), name.data());
    return 0;
}

int RunFilter(Arguments args) {
    const auto seed = TakeOption(args, "--seed");
    const auto folder = TakeOption(args, "-o");
    const std::string usage =
        "usage: ornell filter NAME IN OUT [--seed N] | ornell filter NAME -o DIR IN...";
    if (args.empty()) throw UsageError(usage);
    const std::string name = args[0];
    if (!IsFilterName(name)) throw UnknownFilter(name);
    if (folder) return RunBatch(name, *folder, Arguments(args.begin() + 1, args.end()), seed);
    if (args.size() != 3) throw UsageError(usage);
    CheckPictureName(args[2]);
    Random random =
        seed ? Random(static_cast<std::uint64_t>(ParseInt(*seed, "--seed", 0, 0x7FFFFFFF)))
             : Random::FromClock();
    WritePicture(args[2], ApplyFilterByName(ReadPicture(args[1]), name, {random, !seed}));
    return 0;
}

int RunPreviews(Arguments args) {
    if (args.size() != 1) throw UsageError("usage: ornell previews DIR");
    std::error_code error;
    std::filesystem::create_directories(args[0], error);
    if (error) throw Failure("cannot create " + args[0] + ": " + error.message());
    if (const auto present = ListFilterPreviews(args[0]); !present.empty()) {
        std::printf("%zu previews are already there; nothing made\n", present.size());
        return 0;
    }
    Random random = Random::FromClock();
    const int written = GenerateFilterPreviews(args[0], random);
    std::printf("%d previews made\n", written);
    if (written != static_cast<int>(PreviewFilterNames().size()))
        throw Failure("only " + std::to_string(written) + " previews could be made");
    return 0;
}

} // namespace ornell::cli
