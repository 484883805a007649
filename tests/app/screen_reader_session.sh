# Sourced by the tests that look at the desktop program as a screen reader does. Leaves in
# $python a python3 that carries pyatspi and in $home a private home folder (removed at the
# end) for the program's settings, data and cache; exits 77 (skip) when a tool is missing.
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
export XDG_CONFIG_HOME=$home XDG_DATA_HOME=$home/data XDG_CACHE_HOME=$home/cache \
    XDG_RUNTIME_DIR=$home/run
# A real (virtual) display, whatever the caller set for Qt.
unset QT_QPA_PLATFORM
# The editor's usage report stays switched off.
export ORNELL_REPORT_SERVER= ORNELL_UPDATE_URL= ORNELL_CONNECTIVITY_HOST=
# Tests run side by side: each starts its X server's search for a free display at a random
# number (xvfb-run -n), so two of them do not race for the same one.
# Qt joins the accessibility bus even though no screen reader asked for it.
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
