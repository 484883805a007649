#include "editor/PictureHistory.h"

#include "common/Files.h"
#include "common/TickCount.h"
#include "common/TimeStamp.h"
#include "raster/ImageIO.h"

#include <algorithm>
#include <filesystem>
#include <stdexcept>
#include <unistd.h>

namespace ornell {
namespace {

bool hasTransparency(const Bitmap32& picture) {
    return std::any_of(picture.Bits(), picture.Bits() + picture.PixelCount(),
                       [](Color32 c) { return AlphaComponent(c) < 255; });
}

} // namespace

PictureHistory::PictureHistory(std::string folder)
    : m_folder(std::move(folder)) {}

PictureHistory::~PictureHistory() {
    for (const std::string& file : m_files) {
        std::error_code ignored;
        std::filesystem::remove(file, ignored);
    }
}

std::string PictureHistory::newFileName() {
    // Time stamp and tick count as the files were always named, then this process and a
    // counter, so that two checkpoints never share a name, not even within a millisecond or
    // across two editors.
    for (;;) {
        const std::string name = m_folder + TimeStamp() + std::to_string(TickCount()) + "-" +
                                 std::to_string(::getpid()) + "-" + std::to_string(++m_sequence) +
                                 ".pictemp";
        std::error_code error;
        if (!std::filesystem::exists(name, error)) return name;
    }
}

void PictureHistory::push(const Bitmap32& picture) {
    if (m_folder.empty()) throw std::runtime_error("no folder for the history");
    const Bytes encoded = hasTransparency(picture) ? EncodePNG(picture) : EncodeJPEG(picture, 100);
    const std::string name = newFileName();
    WriteFileAtomically(name, encoded);
    m_files.push_back(name);
}

Bitmap32 PictureHistory::pop() {
    if (m_files.empty()) throw std::logic_error("the history is empty");
    const std::string& name = m_files.back();
    const auto data = ReadFileBytes(name, kMaxPictureFileBytes);
    if (!data) throw std::runtime_error("cannot read the history file " + name);
    std::string error;
    auto picture = FormatOfContent(*data) == PictureFormat::PNG ? DecodePNG(*data, &error)
                                                                : DecodeJPEG(*data, &error);
    if (!picture) throw std::runtime_error("cannot decode the history file " + name + ": " + error);
    std::error_code ignored;
    std::filesystem::remove(name, ignored);
    m_files.pop_back();
    return std::move(*picture);
}

} // namespace ornell
