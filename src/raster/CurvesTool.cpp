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

const char* Reason(TCurvesFileStatus status) {
    switch (status) {
    case TCurvesFileStatus::WrongHeader:
        return kHeaderText;
    case TCurvesFileStatus::NewerVersion:
        return kVersionText;
    default:
        return kDamagedText;
    }
}

std::string FileName(const std::string& path) {
    return path.substr(path.find_last_of('/') + 1);
}

} // namespace

TgmCurvesTool::TgmCurvesTool(const TBitmap32& picture)
    : FPicture(picture) {
    BuildTable(3);
}

void TgmCurvesTool::Reset() {
    FCurves.ResetAll();
}

bool TgmCurvesTool::LoadFromStream(std::span<const std::uint8_t> stream) {
    TCurvesDocument document{FTable, FCurves, FChannel, FHistogramScale, FCurveType};
    const TCurvesFileResult result = ReadCurvesFile(stream, document);
    if (result.status != TCurvesFileStatus::Loaded) {
        FErrorText = Reason(result.status);
        LogLine(FErrorText);
        return false;
    }
    FTable = std::move(document.table);
    FCurves = document.curves;
    FChannel = document.channel;
    FHistogramScale = document.histogramScale;
    if (result.curveTypeRead) SetCurveType(document.curveType);
    return true;
}

bool TgmCurvesTool::LoadFromFile(const std::string& path) {
    std::error_code error;
    if (!std::filesystem::is_regular_file(path, error)) return false;
    const std::int64_t size = FileSize(path);
    if (size < 0) return false;
    const std::string prefix = "Cannot open the file \"" + FileName(path) + "\",\n\r";
    if (static_cast<std::uint64_t>(size) > kCurvesFileMaxBytes) {
        FErrorText = prefix + kTooLargeText;
        LogLine(FErrorText);
        return false;
    }
    const auto bytes = ReadFileBytes(path, kCurvesFileMaxBytes);
    if (!bytes) return false;
    if (LoadFromStream(*bytes)) return true;
    FErrorText = prefix + FErrorText;
    return false;
}

void TgmCurvesTool::BuildTable(int channelCount) {
    FTable = BuildToneTable(FCurves, std::clamp(channelCount, 1, 4));
}

void TgmCurvesTool::Apply(TBitmap32& target, TChannelSet channels) {
    BuildTable(3);
    target.SetSizeFrom(FPicture);
    ApplyLookupTable(FPicture, target, RGBTableOf(FTable), channels);
}

void TgmCurvesTool::SetChannel(int channel) {
    if (channel >= 0 && channel < kToneChannels) FChannel = channel;
}

void TgmCurvesTool::SetCurveType(int type) {
    if (type == FCurveType) return;
    FCurveType = type;
    if (type == FCurves.GetCurveType(FChannel)) return;
    FCurves.SetCurveType(FChannel, type);
    if (type == kSmoothCurve) {
        TCurveChannel& c = FCurves.Channel(FChannel);
        for (int i = 0; i <= 8; ++i) {
            const int x = std::min(255, 32 * i);
            c.points[2 * i] = {x, c.curve[x]};
        }
    }
    FCurves.CalculateCurve(FChannel);
}

} // namespace ornell
