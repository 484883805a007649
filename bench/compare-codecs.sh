#!/usr/bin/env bash
# Times our picture codecs beside libvips in one run, on photograph-like pictures:
#   - PNG writing of a 17-megapixel photograph (5040 x 3363): time and file size, ornell at
#     its default level and at --png-level 9;
#   - JPEG decoding and encoding of a 12-megapixel photograph (4000 x 3000), quality 92.
#
#   bench/compare-codecs.sh [path/to/ornell]
#
# The photographs are tests/fixtures/rocket.jpg scaled up with vips, with Gaussian noise of
# sigma 4 added to each channel on its own (a camera's grain), so that smooth gradients,
# edges and fine noise are all there; a flat picture would flatter every PNG encoder. For
# the PNG write each tool reads an uncompressed picture (BMP for ornell, the vips format for
# vips), so the times are mostly the encoders'. REPEAT=n (default 3) keeps the fastest of n
# runs of each command; elapsed and processor (user + system) seconds are shown.
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
root=$(dirname "$here")
ornell=${1:-$root/build/src/cli/ornell}
repeat=${REPEAT:-3}

for tool in "$ornell" vips vipsheader /usr/bin/time; do
    command -v "$tool" >/dev/null || { echo "missing: $tool" >&2; exit 1; }
done

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# photo_like OUT WIDTH HEIGHT: the rocket scaled to WIDTH x HEIGHT with grain.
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

# "elapsed cpu" seconds of the fastest of $repeat runs of a command.
measure() {
    local best="" run
    for ((i = 0; i < repeat; i++)); do
        /usr/bin/time -f '%e %U %S' -o "$work/time" "$@" >/dev/null 2>&1
        run=$(awk '{ printf "%.3f %.3f", $1, $2 + $3 }' "$work/time")
        if [ -z "$best" ] || awk -v a="$run" -v b="$best" 'BEGIN { split(a, x); split(b, y); exit !(x[1] < y[1]) }'; then
            best=$run
        fi
    done
    echo "$best"
}

ratio() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.2f", a / b }'; }
size_of() { stat -c %s "$1"; }

photo_like "$work/photo17.v" 5040 3363
vips copy "$work/photo17.v" "$work/photo17.bmp"
photo_like "$work/photo12.v" 4000 3000
vips copy "$work/photo12.v" "$work/photo12.jpg[Q=92]"

echo "ornell beside vips $(vips --version | head -1), fastest of $repeat run(s), $(nproc) cores"
echo
echo "PNG write, $(vipsheader -f width "$work/photo17.v") x $(vipsheader -f height "$work/photo17.v") photograph-like picture:"
format='  %-28s %9s %9s %12s\n'
printf "$format" "" elapsed processor bytes
read -r v_e v_c < <(measure vips copy "$work/photo17.v" "$work/vips.png")
read -r o_e o_c < <(measure "$ornell" op copy "$work/photo17.bmp" "$work/ornell.png")
read -r o9_e o9_c < <(measure "$ornell" op copy --png-level 9 "$work/photo17.bmp" "$work/ornell9.png")
printf "$format" "vips copy x.png" "$v_e" "$v_c" "$(size_of "$work/vips.png")"
printf "$format" "ornell op copy x.png" "$o_e" "$o_c" "$(size_of "$work/ornell.png")"
printf "$format" "ornell --png-level 9" "$o9_e" "$o9_c" "$(size_of "$work/ornell9.png")"
echo "  ornell/vips: time $(ratio "$o_e" "$v_e") (processor $(ratio "$o_c" "$v_c")), size $(ratio "$(size_of "$work/ornell.png")" "$(size_of "$work/vips.png")")"

echo
echo "JPEG decode + encode (quality 92), 4000 x 3000 photograph-like picture:"
printf "$format" "" elapsed processor bytes
read -r v_e v_c < <(measure vips copy "$work/photo12.jpg" "$work/vips.jpg[Q=92]")
read -r o_e o_c < <(measure "$ornell" op copy "$work/photo12.jpg" "$work/ornell.jpg")
printf "$format" "vips copy x.jpg[Q=92]" "$v_e" "$v_c" "$(size_of "$work/vips.jpg")"
printf "$format" "ornell op copy x.jpg" "$o_e" "$o_c" "$(size_of "$work/ornell.jpg")"
echo "  ornell/vips: time $(ratio "$o_e" "$v_e") (processor $(ratio "$o_c" "$v_c")), size $(ratio "$(size_of "$work/ornell.jpg")" "$(size_of "$work/vips.jpg")")"
