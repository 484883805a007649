// Runs before any test: every server address the programs read from the environment is
// set empty, which switches those requests off in this process and in the programs the
// tests start.
#include <cstdlib>
#include <initializer_list>

namespace {

const bool kOffline = [] {
    for (const char* variable :
         {"ORNELL_REPORT_SERVER", "ORNELL_UPDATE_URL", "ORNELL_CONNECTIVITY_HOST"})
        setenv(variable, "", 1);
    return true;
}();

} // namespace
