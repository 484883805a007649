# The set-up and timing helpers of the comparison scripts in bench/, sourced by them with
#   . "$here/timing.sh" ORNELL DEFAULT_TIMEOUT TOOL...
# where `here` is the bench folder and ORNELL the script's first argument (empty for the
# build's ornell). It sets `root`, `ornell`, `convert` (ImageMagick), `timeout_seconds` (the
# bound for a run of ImageMagick that has to be stopped: CONVERT_TIMEOUT, else the default),
# `repeat` (REPEAT, else 1: runs per command) and `work`, a scratch folder removed on exit;
# and stops when ornell, ImageMagick or a TOOL is missing.
root=$(dirname "$here")
ornell=${1:-$root/build/src/cli/ornell}
convert=/usr/bin/convert # /usr/local/bin/convert is a wrapper
timeout_seconds=${CONVERT_TIMEOUT:-$2}
repeat=${REPEAT:-1}
shift 2
for tool in "$ornell" "$convert" python3 "$@"; do
    command -v "$tool" >/dev/null || { echo "missing: $tool" >&2; exit 1; }
done
# In memory where the system has room, so that writing a picture costs the same every time.
work=$(mktemp -d -p "$([ -w /dev/shm ] && echo /dev/shm || echo "${TMPDIR:-/tmp}")")
trap 'rm -rf "$work"' EXIT

# "elapsed cpu" seconds of the fastest of $repeat runs of a command, or "timeout timeout" when
# it fails (a command under `timeout` that ran too long).
measure() { python3 "$here/timing.py" measure "$repeat" "$@"; }

# Work time over copy time: the two run in turn $repeat times, and the median of the pairs'
# differences is shown (see timing.py): net_time copy command ... -- work command ...
net_time() { python3 "$here/timing.py" net "$repeat" "$@"; }

shown() { [ "$1" = timeout ] && echo "> $timeout_seconds" || echo "$1"; }

ratio() {
    if [ "$2" = timeout ]; then
        awk -v a="$1" -v b="$timeout_seconds" 'BEGIN { printf "< %.3f", a / b }'
    else
        awk -v a="$1" -v b="$2" 'BEGIN { printf "%.3f", a / b }'
    fi
}

# photo_like OUT WIDTH HEIGHT: tests/fixtures/rocket.jpg scaled to WIDTH x HEIGHT with vips,
# with Gaussian noise of sigma 4 added to each channel on its own (a camera's grain), so that
# smooth gradients, edges and fine noise are all there; a flat picture would flatter every
# codec.
photo_like() {
    local out=$1 width=$2 height=$3
    vips resize "$root/tests/fixtures/rocket.jpg" "$work/scaled.v" "$(awk -v w="$width" 'BEGIN { print w / 640 }')" \
        --vscale "$(awk -v h="$height" 'BEGIN { print h / 427 }')"
    for band in 1 2 3; do
        vips gaussnoise "$work/noise$band.v" "$width" "$height" --sigma 4 --mean 0 --seed "$band"
    done
    vips bandjoin "$work/noise1.v $work/noise2.v $work/noise3.v" "$work/noise.v"
    vips add "$work/scaled.v" "$work/noise.v" "$work/grainy.v"
    vips cast "$work/grainy.v" "$out" uchar
    rm -f "$work/scaled.v" "$work"/noise*.v "$work/grainy.v"
}

# The 12-megapixel photograph of the comparisons (4000 x 3000, with grain) as $work/photo.v,
# photo.bmp and photo.jpg (quality 92, as a camera writes).
make_photo() {
    photo_like "$work/photo.v" 4000 3000
    vips copy "$work/photo.v" "$work/photo.bmp"
    vips copy "$work/photo.v" "$work/photo.jpg[Q=92]"
}
