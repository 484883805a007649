#!/usr/bin/env bash
# Times our picture codecs beside libvips in one run, on photograph-like pictures:
#   - PNG writing of a 17-megapixel photograph (5040 x 3363): time and file size, ornell at
#     its default level and at --png-level 9;
#   - JPEG decoding and encoding of a 12-megapixel photograph (4000 x 3000), quality 92.
#
#   bench/compare-codecs.sh [path/to/ornell]
#
# The photographs are tests/fixtures/rocket.jpg scaled up with vips, with a camera's grain
# (photo_like in timing.sh). For the PNG write each tool reads an uncompressed picture (BMP
# for ornell, the vips format for vips), so the times are mostly the encoders'. REPEAT=n
# (default 3) keeps the fastest of n runs of each command; elapsed and processor (user +
# system) seconds are shown.
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
REPEAT=${REPEAT:-3}
. "$here/timing.sh" "${1:-}" 120 vips vipsheader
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
