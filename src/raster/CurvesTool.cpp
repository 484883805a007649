/*
 * Loads curves files into the tool's model and lookup table, and applies the table to the picture
 * copy taken at creation. LoadFromFile checks that the path is a regular file and not too large,
 * then hands the bytes to LoadFromStream. LoadFromStream reads into a temporary document sized
 * like the current table and copies it in only after a Loaded status. Reason turns each failure
 * status into the text kept in m_errorText.
 */
#include "raster/CurvesTool.h"

#include "common/Files.h"
#include "common/Log.h"
#include "raster/CurvesFile.h"
#include "raster/ToneTable.h"

#include <algorithm>
#include <filesystem>

namespace ornell {

namespace {

constexpr const char* kHeaderText = "because the file header data is not correct.";
constexpr const char* kVersionText =
    "because the file version is higher than this program supports.";
constexpr const char* kDamagedText = "because the file data is damaged.";
constexpr const char* kTooLargeText = "because the file is too large to be a curves file.";

const char* Reason(CurvesFileStatus status) {
    switch (status) {
    case CurvesFileStatus::WrongHeader:
        return kHeaderText;
    case CurvesFileStatus::NewerVersion:
        return kVersionText;
    // Damaged lands here; Loaded never arrives, since LoadFromStream asks only on failure.
    default:
        return kDamagedText;
    }
}

std::string FileName(const std::string& path) {
    // Without a '/', find_last_of gives npos and npos + 1 wraps to 0, so the whole path is kept;
    // "dir/a.gcv" gives "a.gcv".
    return path.substr(path.find_last_of('/') + 1);
}

} // namespace

CurvesTool::CurvesTool(const Bitmap32& picture)
    : m_picture(picture) {
    // Three channels, the count Apply always builds.
    BuildTable(3);
}

void CurvesTool::Reset() {
    m_curves.ResetAll();
}

bool CurvesTool::LoadFromStream(std::span<const std::uint8_t> stream) {
    CurvesDocument document;
    // ReadCurvesFile takes N from this size, so the file must hold as many table arrays as the
    // tool now has; with 3 that is a 3,020-byte file.
    document.table.resize(m_table.size());
    const CurvesFileStatus status = ReadCurvesFile(stream, document);
    if (status != CurvesFileStatus::Loaded) {
        m_errorText = Reason(status);
        LogLine(m_errorText);
        return false;
    }
    // State is replaced only past the status check, so a failed read leaves table, model and
    // channel as they were.
    m_table = std::move(document.table);
    m_curves = document.curves;
    m_channel = document.channel;
    m_histogramScale = document.histogramScale;
    // Goes through SetCurveType after m_channel is set, so the loaded type acts on the file's
    // selected channel.
    SetCurveType(document.curveType);
    return true;
}

bool CurvesTool::LoadFromFile(const std::string& path) {
    std::error_code error;
    // The error_code overload keeps a missing path from throwing; it returns false and leaves
    // m_errorText alone.
    if (!std::filesystem::is_regular_file(path, error)) return false;
    const std::int64_t size = FileSize(path);
    if (size < 0) return false;
    const std::string prefix = "Cannot open the file \"" + FileName(path) + "\",\n\r";
    // Checked before reading, so an oversized file is refused with its own text without being
    // read.
    if (static_cast<std::uint64_t>(size) > kCurvesFileMaxBytes) {
        m_errorText = prefix + kTooLargeText;
        LogLine(m_errorText);
        return false;
    }
    const auto bytes = ReadFileBytes(path, kCurvesFileMaxBytes);
    if (!bytes) return false;
    if (LoadFromStream(*bytes)) return true;
    // LoadFromStream stored the bare reason; the file name prefix goes in front of it.
    m_errorText = prefix + m_errorText;
    return false;
}

void CurvesTool::BuildTable(int channelCount) {
    // Out-of-range counts are pulled in: 0 builds 1 channel, 7 builds 4.
    m_table = BuildToneTable(m_curves, std::clamp(channelCount, 1, 4));
}

void CurvesTool::Apply(Bitmap32& target, ChannelSet channels) {
    // Rebuilt on every call so model edits made since the last build take effect.
    BuildTable(3);
    target.SetSizeFrom(m_picture);
    ApplyLookupTable(m_picture, target, RGBTableOf(m_table), channels);
}

void CurvesTool::SetChannel(int channel) {
    if (channel >= 0 && channel < kToneChannels) m_channel = channel;
}

void CurvesTool::SetCurveType(int type) {
    if (type == m_curveType) return;
    m_curveType = type;
    // The tool's remembered type and the channel's own type are checked separately, so a channel
    // already of this type is not resampled.
    if (type == m_curves.GetCurveType(m_channel)) return;
    m_curves.SetCurveType(m_channel, type);
    if (type == kSmoothCurve) {
        CurveChannel& c = m_curves.Channel(m_channel);
        // i = 0..8 gives x = 0, 32, ..., 256, the last clamped to 255; each point goes to an even
        // index 0..16 and takes its y from the current curve, so the shape is kept.
        for (int i = 0; i <= 8; ++i) {
            const int x = std::min(255, 32 * i);
            c.points[2 * i] = {x, c.curve[x]};
        }
    }
    m_curves.CalculateCurve(m_channel);
}

} // namespace ornell
