#pragma once

#include <string>

namespace ornell {

// The servers the program talks to. Each is a setting read from the environment: an unset
// variable gives the default below, an empty one switches that request off.
struct NetworkSettings {
    // ORNELL_REPORT_SERVER: scheme and host (and port) of the usage statistics; the report
    // goes to its path "/phpnew/stat/index.php".
    std::string reportServer;
    // ORNELL_UPDATE_URL: the update notice "QuorvelCare.ini".
    std::string updateAddress;
    // ORNELL_CONNECTIVITY_HOST: a web host ("name" or "name:port") whose reachability is
    // logged before each request.
    std::string connectivityHost;
};

inline constexpr const char* kDefaultReportServer = "https://stat.quorvel.com";
inline constexpr const char* kDefaultUpdateAddress = "https://www.quorvel.com/QuorvelCare.ini";
inline constexpr const char* kDefaultConnectivityHost = "www.quorvel.com";

NetworkSettings networkSettingsFromEnvironment();

} // namespace ornell
