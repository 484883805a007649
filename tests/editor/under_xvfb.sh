#!/usr/bin/env bash
# under_xvfb.sh PROGRAM [ARGUMENT...]
# Runs a test program on a virtual X server, as the desktop program runs for a user.
set -euo pipefail
command -v xvfb-run >/dev/null || { echo "xvfb-run is not installed"; exit 77; }
unset QT_QPA_PLATFORM
export ORNELL_REPORT_SERVER= ORNELL_UPDATE_URL= ORNELL_CONNECTIVITY_HOST=
# In a sanitizer build: what the display's libraries keep is not ours to report.
export LSAN_OPTIONS="suppressions=$(cd "$(dirname "$0")" && pwd)/system_leaks.supp${LSAN_OPTIONS:+:$LSAN_OPTIONS}"
# Tests run side by side: each X server starts its search for a free display at a random
# number, so two of them do not race for the same one. The server does not reset when its
# last client leaves: a test that starts programs one after another would otherwise find it
# resetting, and the next program could not connect.
exec xvfb-run -a -n $((100 + RANDOM % 900)) -s '-screen 0 1280x800x24 -noreset' "$@"
