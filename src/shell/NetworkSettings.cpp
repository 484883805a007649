#include "shell/NetworkSettings.h"

#include <cstdlib>

namespace ornell {

namespace {

std::string Setting(const char* variable, const char* fallback) {
    const char* value = std::getenv(variable);
    return value ? value : fallback;
}

} // namespace

NetworkSettings NetworkSettingsFromEnvironment() {
    return {Setting("ORNELL_REPORT_SERVER", kDefaultReportServer),
            Setting("ORNELL_UPDATE_URL", kDefaultUpdateAddress),
            Setting("ORNELL_CONNECTIVITY_HOST", kDefaultConnectivityHost)};
}

} // namespace ornell
