#pragma once

#include "raster/Bitmap32.h"
#include "rasterqt/PictureFormats.h"

#include <string>
#include <vector>

namespace ornell::cli {

using Arguments = std::vector<std::string>;

// The commands of `ornell`; each gets the words after its own name and gives the exit status.
// Errors are thrown as UsageError or Failure.
int RunResource(Arguments args);
int RunOp(Arguments args);
int RunCollage(Arguments args);
int RunPattern(Arguments args);
int RunPatterns(Arguments args);
int RunFilters(Arguments args);
int RunFilter(Arguments args);
int RunPreviews(Arguments args);
int RunCapture(Arguments args);

// A picture for a command, in any format the program reads, or Failure with the reason.
Bitmap32 ReadPicture(const std::string& path);
// Throws UsageError unless the path ends in an extension pictures can be written as.
void CheckPictureName(const std::string& path);
// The name itself when pictures can be written under it, else the name with the extension
// of a format that can: .jpg for photographs (HEIC, HEIF, AVIF), .png for the rest.
std::string WritableName(const std::string& name);
// Writes by extension (through a temporary name in the same folder), or Failure.
void WritePicture(const std::string& path, const Bitmap32& picture,
                  const PictureWriteOptions& options = {});

} // namespace ornell::cli
