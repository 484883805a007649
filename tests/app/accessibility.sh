#!/usr/bin/env bash
# accessibility.sh PROGRAM
# Starts the editor on a virtual X server with a session bus of its own and the
# accessibility bus switched on, then checks through that bus, as a screen reader would,
# that the editor's window, its top-level menus and its main buttons are found by name.
set -euo pipefail
program=$1
probe=$(cd "$(dirname "$0")" && pwd)/accessibility_probe.py
for tool in xvfb-run dbus-run-session; do
    command -v "$tool" >/dev/null || { echo "$tool is not installed"; exit 77; }
done
# The system's python3 carries pyatspi; another python3 earlier on the path may not.
python=
for candidate in python3 /usr/bin/python3; do
    if command -v "$candidate" >/dev/null && "$candidate" -c 'import pyatspi' 2>/dev/null; then
        python=$candidate
        break
    fi
done
[ -n "$python" ] || { echo "python3 with pyatspi is not installed"; exit 77; }

home=$(mktemp -d)
trap 'rm -rf "$home"' EXIT
mkdir -m 0700 "$home/run"
export XDG_CONFIG_HOME=$home XDG_DATA_HOME=$home/data XDG_CACHE_HOME=$home/cache XDG_RUNTIME_DIR=$home/run
# A real (virtual) display, whatever the caller set for Qt.
unset QT_QPA_PLATFORM
# The editor's usage report stays switched off.
export ORNELL_REPORT_SERVER= ORNELL_UPDATE_URL= ORNELL_CONNECTIVITY_HOST=
# Qt joins the accessibility bus even though no screen reader asked for it.
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1

xvfb-run -a -s '-screen 0 1280x800x24' dbus-run-session -- sh -c '
    "$0" 2>/dev/null & pid=$!
    "$1" "$2" "Quorvel Ornell Photo v2.5" File Edit "Adjust Picture" Help -- \
        "Save Picture" "Open Picture" "Undo Changes" Reset "Merge Layers"
    status=$?
    kill $pid 2>/dev/null
    wait $pid 2>/dev/null
    exit $status' "$program" "$python" "$probe"
