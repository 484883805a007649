# The set-up and timing helpers of the comparison scripts in bench/, sourced by them with
#   . "$here/timing.sh" ORNELL DEFAULT_TIMEOUT TOOL...
# where `here` is the bench folder and ORNELL the script's first argument (empty for the
# build's ornell). It sets `root`, `ornell`, `convert` (ImageMagick), `timeout_seconds` (the
# bound for a run of ImageMagick that has to be stopped: CONVERT_TIMEOUT, else the default),
# `repeat` (REPEAT, else 1: runs per command, the fastest kept) and `work`, a scratch folder
# removed on exit; and stops when ornell, ImageMagick or a TOOL is missing.
root=$(dirname "$here")
ornell=${1:-$root/build/src/cli/ornell}
convert=/usr/bin/convert # /usr/local/bin/convert is a wrapper
timeout_seconds=${CONVERT_TIMEOUT:-$2}
repeat=${REPEAT:-1}
shift 2
for tool in "$ornell" "$convert" /usr/bin/time "$@"; do
    command -v "$tool" >/dev/null || { echo "missing: $tool" >&2; exit 1; }
done
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# "elapsed cpu" seconds of the fastest of $repeat runs of a command, or "timeout timeout" when
# it fails (a command under `timeout` that ran too long).
measure() {
    local best="" run
    for ((i = 0; i < repeat; i++)); do
        if ! /usr/bin/time -f '%e %U %S' -o "$work/time" "$@" >/dev/null 2>&1; then
            echo "timeout timeout"
            return
        fi
        run=$(awk '{ printf "%.3f %.3f", $1, $2 + $3 }' "$work/time")
        if [ -z "$best" ] || awk -v a="$run" -v b="$best" 'BEGIN { split(a, x); split(b, y); exit !(x[1] < y[1]) }'; then
            best=$run
        fi
    done
    echo "$best"
}

# Work minus copy ("elapsed cpu" each), field by field, never below a millisecond.
net() {
    if [ "$1" = timeout ]; then echo "timeout timeout"; return; fi
    awk -v b="$1 $2" -v c="$3 $4" 'BEGIN { split(b, x); split(c, y)
        for (i = 1; i <= 2; i++) { d[i] = x[i] - y[i]; if (d[i] < 0.001) d[i] = 0.001 }
        printf "%.3f %.3f\n", d[1], d[2] }'
}

# Work time minus copy time, the copy timed just before the work, so that both see the same
# load on the machine: net_time copy command ... -- work command ...
net_time() {
    local copy=() work_command=()
    while [ "$1" != -- ]; do copy+=("$1"); shift; done
    shift
    work_command=("$@")
    local c w
    c=$(measure "${copy[@]}")
    w=$(measure "${work_command[@]}")
    net $w $c
}

shown() { [ "$1" = timeout ] && echo "> $timeout_seconds" || echo "$1"; }

ratio() {
    if [ "$2" = timeout ]; then
        awk -v a="$1" -v b="$timeout_seconds" 'BEGIN { printf "< %.3f", a / b }'
    else
        awk -v a="$1" -v b="$2" 'BEGIN { printf "%.3f", a / b }'
    fi
}

# The 12-megapixel photograph of the comparisons: tests/fixtures/rocket.jpg scaled up to
# 4000 x 3000 with vips, as $work/photo.v, photo.bmp and photo.jpg.
make_photo() {
    vips resize "$root/tests/fixtures/rocket.jpg" "$work/photo.v" 6.25 --vscale 7.0258
    vips copy "$work/photo.v" "$work/photo.bmp"
    vips copy "$work/photo.v" "$work/photo.jpg"
}
