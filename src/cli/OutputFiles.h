#pragma once

#include "cli/Arguments.h"
#include "raster/Bitmap32.h"

#include <string>
#include <vector>

namespace ornell::cli {

// Throws UsageError when one of `outputs` is the same file as one of `inputs` (through
// links and any spelling of its path) unless --overwrite is given: no command destroys its
// own input. Each file is looked at once, so a batch of any size is checked quickly.
void RefuseInputsAsOutputs(const std::vector<std::string>& outputs,
                           const std::vector<std::string>& inputs, const OutputOptions& options);

// Whether `out` is to be written: false when it exists and --no-clobber is given. Throws
// Failure when it exists and the user may not write it (a write-protected file is kept, as
// cp keeps it, also for root).
bool ShouldWrite(const std::string& out, const OutputOptions& options);

// Writes the picture by the name's extension, replacing a file that is there (it keeps its
// permissions); Failure on any error. A JPEG output keeps the metadata of `original`, the
// picture it was made from ("" for none).
void SaveOutput(const std::string& out, const Bitmap32& picture, const OutputOptions& options,
                const std::string& original = {});

} // namespace ornell::cli
