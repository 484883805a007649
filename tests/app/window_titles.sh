#!/usr/bin/env bash
# window_titles.sh PROGRAM
# Starts the desktop program on a virtual X server, as a user would, and checks the title
# of the window that each command line opens.
set -euo pipefail
program=$1
for tool in xvfb-run xwininfo; do
    command -v "$tool" >/dev/null || { echo "$tool is not installed"; exit 77; }
done
config=$(mktemp -d)
trap 'rm -rf "$config"' EXIT
export XDG_CONFIG_HOME=$config XDG_DATA_HOME=$config/data XDG_CACHE_HOME=$config/cache
# A real (virtual) display, whatever the caller set for Qt.
unset QT_QPA_PLATFORM
# The editor's usage report stays switched off.
export ORNELL_REPORT_SERVER= ORNELL_UPDATE_URL= ORNELL_CONNECTIVITY_HOST=

# expect TITLE ARGUMENT...: the program's top-level window carries TITLE.
expect() {
    EXPECTED=$1 xvfb-run -a -n $((100 + RANDOM % 900)) -s '-screen 0 1280x800x24' sh -c '
        "$0" "$@" 2>/dev/null & pid=$!
        for i in $(seq 150); do
            if xwininfo -root -tree | grep -qF "\"$EXPECTED\": (\"ornell-photo\""; then
                kill $pid; exit 0
            fi
            sleep 0.2
        done
        xwininfo -root -tree | grep -F "(\"ornell-photo\"" >&2
        kill $pid; exit 1' "$program" "${@:2}" ||
        { echo "FAILED: ornell-photo ${*:2} shows no window titled \"$1\""; exit 1; }
    echo "ok: ornell-photo ${*:2} -> \"$1\""
}

expect "Quorvel Photo Collage" -PHOTOJOIN
expect "Quorvel Photo Collage" '\photojoin'
expect "Quorvel Ornell Photo v2.5"
expect "Quorvel Ornell Photo v2.5" PhotoJoin
