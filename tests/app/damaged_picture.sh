#!/usr/bin/env bash
# damaged_picture.sh PROGRAM
# Starts the editor on a virtual X server with a damaged picture named on the command line,
# as a user would from a file manager, and checks through the accessibility bus that a
# message box tells why, naming the file.
set -euo pipefail
program=$1
probe=$(cd "$(dirname "$0")" && pwd)/message_probe.py
for tool in xvfb-run dbus-run-session; do
    command -v "$tool" >/dev/null || { echo "$tool is not installed"; exit 77; }
done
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
export XDG_CONFIG_HOME=$home XDG_DATA_HOME=$home/data XDG_CACHE_HOME=$home/cache \
    XDG_RUNTIME_DIR=$home/run
unset QT_QPA_PLATFORM
export ORNELL_REPORT_SERVER= ORNELL_UPDATE_URL= ORNELL_CONNECTIVITY_HOST=
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
# A PNG signature and then nothing a decoder can use.
picture=$home/damaged.png
printf '\211PNG\r\n\032\n-- not the rest of a picture --' >"$picture"

xvfb-run -a -s '-screen 0 1280x800x24' dbus-run-session -- sh -c '
    "$0" "$3" 2>/dev/null & pid=$!
    "$1" "$2" Warning "$3"
    status=$?
    kill $pid 2>/dev/null
    wait $pid 2>/dev/null
    exit $status' "$program" "$python" "$probe" "$picture"
