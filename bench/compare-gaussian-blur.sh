#!/usr/bin/env bash
# Times our Gaussian blur against libvips (vips gaussblur) and ImageMagick (-gaussian-blur)
# on the same 12-megapixel photograph, for radii 5, 30 and 240, and prints the time ratios.
#
#   bench/compare-gaussian-blur.sh [path/to/ornell]
#
# The photograph is tests/fixtures/rocket.jpg scaled up to 4000 x 3000 with vips, kept in a
# temporary folder. Each tool reads and writes an uncompressed format (BMP for ornell and
# ImageMagick, the vips format for vips), and each tool's time to copy the picture without
# blurring is taken off its blur time, so the ratios compare the blurs themselves. The sigma
# for a radius r is the one our blur uses: sigma = (r + 1) / sqrt(2 ln 255).
#
# Two times are shown for each: the elapsed time on all cores, and the processor time (user +
# system, summed over threads), which says how much work each does and is steadier on a
# machine that other work shares. REPEAT=n (default 1) runs every command n times and keeps
# its fastest run.
#
# ImageMagick's -gaussian-blur convolves with a two-dimensional kernel, whose cost grows with
# the square of the radius; a run longer than CONVERT_TIMEOUT seconds (default 300) is
# stopped and reported as a bound.
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
root=$(dirname "$here")
ornell=${1:-$root/build/src/cli/ornell}
convert=/usr/bin/convert # /usr/local/bin/convert is a wrapper
timeout_seconds=${CONVERT_TIMEOUT:-300}
repeat=${REPEAT:-1}

for tool in "$ornell" vips "$convert" /usr/bin/time; do
    command -v "$tool" >/dev/null || { echo "missing: $tool" >&2; exit 1; }
done

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

vips resize "$root/tests/fixtures/rocket.jpg" "$work/photo.v" 6.25 --vscale 7.0258
vips copy "$work/photo.v" "$work/photo.bmp"
size=$(vipsheader -f width "$work/photo.v")x$(vipsheader -f height "$work/photo.v")

# "elapsed cpu" seconds of the fastest of $repeat runs of a command, or "timeout timeout".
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

# Blur minus copy ("elapsed cpu" each), field by field, never below a millisecond.
net() {
    if [ "$1" = timeout ]; then echo "timeout timeout"; return; fi
    awk -v b="$1 $2" -v c="$3 $4" 'BEGIN { split(b, x); split(c, y)
        for (i = 1; i <= 2; i++) { d[i] = x[i] - y[i]; if (d[i] < 0.001) d[i] = 0.001 }
        printf "%.3f %.3f\n", d[1], d[2] }'
}

shown() { [ "$1" = timeout ] && echo "> $timeout_seconds" || echo "$1"; }

ratio() {
    if [ "$2" = timeout ]; then
        awk -v a="$1" -v b="$timeout_seconds" 'BEGIN { printf "< %.3f", a / b }'
    else
        awk -v a="$1" -v b="$2" 'BEGIN { printf "%.3f", a / b }'
    fi
}

# Blur time minus copy time, the copy timed just before the blur, so that both see the same
# load on the machine.
blur_time() { # copy command ... -- blur command ...
    local copy=() blur=()
    while [ "$1" != -- ]; do copy+=("$1"); shift; done
    shift
    blur=("$@")
    local c b
    c=$(measure "${copy[@]}")
    b=$(measure "${blur[@]}")
    net $b $c
}

echo "Gaussian blur of a $size photograph on $(nproc) cores, fastest of $repeat run(s);"
echo "each tool's time to read and write the picture without blurring is taken off"
format='%-6s %-7s %-8s %-8s %-10s %-8s %-8s %-10s %-12s %-12s %-12s %-12s\n'
printf "$format" "" "" elapsed "" "" processor "" "" "ornell/vips" "" "ornell/convert" ""
printf "$format" radius sigma ornell vips convert ornell vips convert elapsed processor elapsed processor
for radius in 5 30 240; do
    sigma=$(awk -v r="$radius" 'BEGIN { printf "%.4f", (r + 1) / sqrt(2 * log(255)) }')
    read -r o_e o_c < <(blur_time "$ornell" op copy "$work/photo.bmp" "$work/out.bmp" -- \
        "$ornell" op gaussian-blur "$radius" "$work/photo.bmp" "$work/out.bmp")
    read -r v_e v_c < <(blur_time vips copy "$work/photo.v" "$work/out.v" -- \
        vips gaussblur "$work/photo.v" "$work/out.v" "$sigma")
    read -r c_e c_c < <(blur_time "$convert" "$work/photo.bmp" "$work/out2.bmp" -- \
        timeout "$timeout_seconds" "$convert" "$work/photo.bmp" -gaussian-blur "0x$sigma" "$work/out2.bmp")
    printf "$format" "$radius" "$sigma" "$o_e" "$v_e" "$(shown "$c_e")" "$o_c" "$v_c" "$(shown "$c_c")" \
        "$(ratio "$o_e" "$v_e")" "$(ratio "$o_c" "$v_c")" "$(ratio "$o_e" "$c_e")" "$(ratio "$o_c" "$c_c")"
done
