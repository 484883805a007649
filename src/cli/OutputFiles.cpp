#include "cli/OutputFiles.h"

#include "cli/CliError.h"
#include "cli/Commands.h"

#include <map>
#include <sys/stat.h>
#include <unistd.h>

namespace ornell::cli {

void RefuseInputsAsOutputs(const std::vector<std::string>& outputs,
                           const std::vector<std::string>& inputs, const OutputOptions& options) {
    if (options.overwrite) return;
    // By device and inode: symbolic and hard links and "./x/../x.jpg" are all the same file.
    std::map<std::pair<dev_t, ino_t>, const std::string*> files;
    struct stat st {};
    for (const std::string& in : inputs)
        if (stat(in.c_str(), &st) == 0) files.emplace(std::pair(st.st_dev, st.st_ino), &in);
    for (const std::string& out : outputs) {
        if (stat(out.c_str(), &st) != 0) continue;
        const auto same = files.find({st.st_dev, st.st_ino});
        if (same != files.end())
            throw UsageError(out + " is the input " + *same->second +
                             "; give --overwrite to replace it, or another output");
    }
}

bool ShouldWrite(const std::string& out, const OutputOptions& options) {
    struct stat st {};
    if (stat(out.c_str(), &st) != 0) return true;
    if (options.noClobber) return false;
    // Root may write any file, yet a file without write permission is one its owner
    // protected; it is refused as for everyone.
    if (access(out.c_str(), W_OK) != 0 || (st.st_mode & 0222) == 0)
        throw Failure("cannot write " + out + ": it is write-protected");
    return true;
}

void SaveOutput(const std::string& out, const Bitmap32& picture, const OutputOptions& options,
                const std::string& original) {
    WritePicture(out, picture, {options.quality, options.pngLevel, original});
}

} // namespace ornell::cli
