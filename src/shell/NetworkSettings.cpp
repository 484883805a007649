/*
 * Builds NetworkSettings from three environment variables, each falling back to its default only
 * when unset.
 */
#include "shell/NetworkSettings.h"

#include <cstdlib>

namespace ornell {

namespace {

std::string setting(const char* variable, const char* fallback) {
    const char* value = std::getenv(variable);
    // A variable set to an empty string gives an empty setting, not the fallback.
    return value ? value : fallback;
}

} // namespace

NetworkSettings networkSettingsFromEnvironment() {
    return {setting("ORNELL_REPORT_SERVER", kDefaultReportServer),
            setting("ORNELL_UPDATE_URL", kDefaultUpdateAddress),
            setting("ORNELL_CONNECTIVITY_HOST", kDefaultConnectivityHost)};
}

} // namespace ornell
