#!/usr/bin/env bash
# accessibility.sh PROGRAM
# Starts the editor on a virtual X server with a session bus of its own and the
# accessibility bus switched on, then checks through that bus, as a screen reader would,
# that the editor's window, its top-level menus and its main buttons are found by name.
set -euo pipefail
program=$1
probe=$(cd "$(dirname "$0")" && pwd)/accessibility_probe.py
. "$(dirname "$0")/screen_reader_session.sh"

# What the editor says goes to a file, shown only when the probe fails.
log=$home/editor.log
on_virtual_display dbus-run-session -- sh -c '
    "$0" 2>"$3" & pid=$!
    "$1" "$2" "Quorvel Ornell Photo v2.5" File Edit "Adjust Picture" Help -- \
        "Save Picture" "Open Picture" "Undo Changes" Reset "Merge Layers"
    status=$?
    kill $pid 2>/dev/null
    wait $pid 2>/dev/null
    [ $status -eq 0 ] || { echo "the editor said:"; tail -n 40 "$3"; }
    exit $status' "$program" "$python" "$probe" "$log"
