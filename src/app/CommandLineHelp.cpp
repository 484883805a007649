/*
 * Answers the two information switches before the rest of the program starts. --help prints a
 * fixed usage text to standard output, and --version prints the program name with the
 * ORNELL_VERSION string. Only the first parameter is checked, and it must match exactly, so
 * "--HELP" or a later "--help" falls through to the normal start.
 */
#include "app/CommandLineHelp.h"

#include <cstdio>
#include <string_view>

namespace ornell {

namespace {

// Terminal text, English like the log: the text table is the windows' business.
constexpr const char* kHelp =
    "Usage: ornell-photo [PICTURE]\n"
    "  or:  ornell-photo -PhotoJoin\n"
    "  or:  ornell-photo --capture\n"
    "The desktop program of Ornell Photo: the picture editor improves, stylises, decorates\n"
    "and saves a photograph; the photo collage arranges many pictures on one page.\n"
    "\n"
    "  PICTURE             open the picture in the editor, as if dropped on it\n"
    "  -PhotoJoin          open the photo collage instead of the editor (also /PhotoJoin,\n"
    "                      in any letter case)\n"
    "  --capture           capture the screen: pick a region or a window, then save or\n"
    "                      copy it\n"
    "  --help              show this text and exit\n"
    "  --version           show the version and exit\n"
    "\n"
    "Environment:\n"
    "  ORNELL_LOG=FILE     copy the diagnostic log into FILE\n"
    "  ORNELL_HISTORY_LIMIT_MB=N\n"
    "                      keep at most N MiB of undo history (default 2048)\n"
    "  ORNELL_REPORT_SERVER, ORNELL_UPDATE_URL, ORNELL_CONNECTIVITY_HOST\n"
    "                      the servers of the usage report and the update notice; an\n"
    "                      empty value switches that request off\n"
    "\n"
    "Files:\n"
    "  language.qvllang    the texts, beside the program (else the first *.qvllang below\n"
    "                      its folder); English and Simplified Chinese are built in\n"
    "  ~/.config/QuorvelOrnellPhoto/english.txt\n"
    "                      when present, English even with a Chinese locale\n"
    "  ~/.config/QuorvelOrnellPhoto/Information\n"
    "                      the settings block (read only)\n"
    "  ~/.cache/QuorvelOrnellPhoto/history/\n"
    "                      the undo history, kept losslessly\n"
    "\n"
    "The command ornell runs the same filters, operations and collages without a window.\n";

} // namespace

bool answerInformationSwitch(int argc, const char* const* argv) {
    // With no parameter beyond the program path there is nothing to answer, and argv[1] is read
    // only after this check.
    if (argc < 2) return false;
    const std::string_view parameter = argv[1];
    if (parameter == "--help") {
        // fputs adds no newline of its own; the text already ends with one.
        std::fputs(kHelp, stdout);
        return true;
    }
    if (parameter == "--version") {
        // ORNELL_VERSION must expand to a C string, because it fills the %s.
        std::printf("ornell-photo %s\n", ORNELL_VERSION);
        return true;
    }
    // Any other first parameter, such as a picture path or -PhotoJoin, leaves the start to the
    // caller.
    return false;
}

} // namespace ornell
