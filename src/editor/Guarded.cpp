/*
 * Runs a command, catching every exception: a standard one is logged with the command's name and
 * message, anything else with the name alone.
 */
#include "editor/Guarded.h"

#include "common/Log.h"

#include <exception>

namespace ornell {

void runGuarded(const std::string& command, const std::function<void()>& run) {
    try {
        run();
    } catch (const std::exception& error) {
        LogLine(command + " failed: " + error.what());
    } catch (...) {
        LogLine(command + " failed");
    }
}

} // namespace ornell
