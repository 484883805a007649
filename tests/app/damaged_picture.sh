#!/usr/bin/env bash
# damaged_picture.sh PROGRAM
# Starts the editor on a virtual X server with a damaged picture named on the command line,
# as a user would from a file manager, and checks through the accessibility bus that a
# message box tells why, naming the file.
set -euo pipefail
program=$1
probe=$(cd "$(dirname "$0")" && pwd)/message_probe.py
. "$(dirname "$0")/screen_reader_session.sh"
# A PNG signature and then nothing a decoder can use.
picture=$home/damaged.png
printf '\211PNG\r\n\032\n-- not the rest of a picture --' >"$picture"

# What the program says on standard error is shown only when the message box did not come.
on_virtual_display dbus-run-session -- sh -c '
    "$0" "$3" 2>"$4" & pid=$!
    "$1" "$2" Warning "$3"
    status=$?
    kill $pid 2>/dev/null
    wait $pid 2>/dev/null
    [ $status -eq 0 ] || { echo "the program said:"; cat "$4"; }
    exit $status' "$program" "$python" "$probe" "$picture" "$home/program.log"
