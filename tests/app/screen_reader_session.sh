# Sourced by the tests that look at the desktop program as a screen reader does. Leaves in
# $python a python3 that carries pyatspi and in $home a private home folder (removed at the
# end) for the program's settings, data and cache; exits 77 (skip) when a tool is missing.
for tool in Xvfb dbus-run-session; do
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

# on_virtual_display COMMAND...: runs COMMAND on an X server of its own, listening only on
# its local socket. The display number is drawn at random from a range no other test uses:
# a server that another test just stopped on a low number may still remove that number's
# socket after a new server took it over, leaving the new one unreachable. The server says
# when it is ready (-displayfd); a number whose lock is taken is given up for another. It
# does not reset when its last client leaves (-noreset): a helper of the accessibility bus
# that looks at the display and goes would otherwise drop the program's connection made
# during the reset.
on_virtual_display() {
    local server= number status=0
    for _ in $(seq 20); do
        number=$((1000 + RANDOM % 30000))
        [ -e "/tmp/.X$number-lock" ] && continue
        : >"$home/display"
        Xvfb ":$number" -displayfd 3 -nolisten tcp -ac -noreset -screen 0 1280x800x24 \
            3>"$home/display" 2>"$home/xvfb.log" &
        server=$!
        for _ in $(seq 200); do
            grep -q . "$home/display" && break
            kill -0 $server 2>/dev/null || break
            sleep 0.05
        done
        grep -q . "$home/display" && break
        kill $server 2>/dev/null
        wait $server 2>/dev/null || true
        server=
    done
    if [ -z "$server" ]; then
        echo "the virtual X server did not start:"
        cat "$home/xvfb.log"
        return 1
    fi
    DISPLAY=:$number "$@" || status=$?
    kill $server 2>/dev/null
    wait $server 2>/dev/null || true
    return $status
}
# Qt joins the accessibility bus even though no screen reader asked for it.
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
