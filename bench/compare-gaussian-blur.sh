#!/usr/bin/env bash
# Times our Gaussian blur against libvips (vips gaussblur) and ImageMagick (-gaussian-blur)
# on the same 12-megapixel photograph, for radii 5, 30 and 240, and prints the time ratios.
#
#   bench/compare-gaussian-blur.sh [path/to/ornell]
#
# The photograph is tests/fixtures/rocket.jpg scaled up to 4000 x 3000 with vips, with grain,
# kept in a temporary folder. Each tool reads and writes an uncompressed format (BMP for
# ornell and ImageMagick, the vips format for vips), and each tool's time to copy the picture
# without blurring is taken off its blur time, so the ratios compare the blurs themselves.
# The sigma for a radius r is the one our blur uses: sigma = (r + 1) / sqrt(2 ln 255).
#
# Two times are shown for each: the elapsed time on all cores, and the processor time (user +
# system, summed over threads), which says how much work each does and is steadier on a
# machine that other work shares. REPEAT=n (default 1) runs the copy and the blur in turn n
# times and shows the median of the differences.
#
# ImageMagick's -gaussian-blur convolves with a two-dimensional kernel, whose cost grows with
# the square of the radius; a run longer than CONVERT_TIMEOUT seconds (default 300) is
# stopped and reported as a bound.
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
. "$here/timing.sh" "${1:-}" 300 vips vipsheader
make_photo
size=$(vipsheader -f width "$work/photo.v")x$(vipsheader -f height "$work/photo.v")

echo "Gaussian blur of a $size photograph on $(nproc) cores, median of $repeat run(s);"
echo "each tool's time to read and write the picture without blurring is taken off"
format='%-6s %-7s %-8s %-8s %-10s %-8s %-8s %-10s %-12s %-12s %-12s %-12s\n'
printf "$format" "" "" elapsed "" "" processor "" "" "ornell/vips" "" "ornell/convert" ""
printf "$format" radius sigma ornell vips convert ornell vips convert elapsed processor elapsed processor
for radius in 5 30 240; do
    sigma=$(awk -v r="$radius" 'BEGIN { printf "%.4f", (r + 1) / sqrt(2 * log(255)) }')
    read -r o_e o_c < <(net_time "$ornell" op copy "$work/photo.bmp" "$work/out.bmp" -- \
        "$ornell" op gaussian-blur "$radius" "$work/photo.bmp" "$work/out.bmp")
    read -r v_e v_c < <(net_time vips copy "$work/photo.v" "$work/out.v" -- \
        vips gaussblur "$work/photo.v" "$work/out.v" "$sigma")
    read -r c_e c_c < <(net_time "$convert" "$work/photo.bmp" "$work/out2.bmp" -- \
        timeout "$timeout_seconds" "$convert" "$work/photo.bmp" -gaussian-blur "0x$sigma" "$work/out2.bmp")
    printf "$format" "$radius" "$sigma" "$o_e" "$v_e" "$(shown "$c_e")" "$o_c" "$v_c" "$(shown "$c_c")" \
        "$(ratio "$o_e" "$v_e")" "$(ratio "$o_c" "$v_c")" "$(ratio "$o_e" "$c_e")" "$(ratio "$o_c" "$c_c")"
done
