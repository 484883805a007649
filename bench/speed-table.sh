#!/usr/bin/env bash
# The speed figures of the engine in one Markdown table, beside libvips and ImageMagick doing
# the same work on the same 12-megapixel photograph, with the ratios and the goals:
#   - Gaussian blur at radii 5, 30 and 240 (as bench/compare-gaussian-blur.sh: each tool's
#     time to read and write the picture uncompressed is taken off);
#   - a plain copy of the photograph as JPEG to JPEG and BMP to BMP, reading and writing
#     included;
#   - every one-click filter from JPEG to JPEG over a plain `ornell op copy` of the same
#     files: the median filter, the slowest, and how many take more than 0.5 and 0.8 s.
#
#   bench/speed-table.sh [path/to/ornell]
#
# Times are elapsed seconds on all cores and, in brackets, processor seconds (user + system,
# summed over threads: steadier where other work shares the machine): for a copy the fastest
# of REPEAT runs (default 1), for a time over a copy the median of REPEAT differences, the
# copy and the work run in turn; the filter counts go by elapsed time. FILTERS=no leaves the
# catalogue out (it takes a few minutes). ImageMagick's blur convolves with a
# two-dimensional kernel; a run longer than CONVERT_TIMEOUT seconds (default 120) is stopped
# and shown as a bound. Other work on the machine slows everything down: the load average is
# printed under the table.
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
. "$here/timing.sh" "${1:-}" 120 vips vipsheader python3
make_photo

rows=()
# A cell of "ELAPSED CPU" seconds: "elapsed (processor)"; a stopped run shows its bound.
cell() {
    case $1 in
    -) echo - ;;
    timeout*) echo "> $timeout_seconds" ;;
    *) read -r e c <<<"$1" && echo "$e ($c)" ;;
    esac
}
# Both ratios of two "ELAPSED CPU" pairs.
ratios() {
    [ "$2" = - ] && { echo -; return; }
    read -r a1 a2 <<<"$1"
    read -r b1 b2 <<<"$2"
    echo "$(ratio "$a1" "$b1") ($(ratio "$a2" "$b2"))"
}
# row FIGURE OURS VIPS CONVERT GOAL: a table row; "-" where a tool has no such work.
row() {
    rows+=("| $1 | $(cell "$2") | $(cell "$3") | $(cell "$4") | $(ratios "$2" "$3") | $(ratios "$2" "$4") | $5 |")
}

for radius in 5 30 240; do
    sigma=$(awk -v r="$radius" 'BEGIN { printf "%.4f", (r + 1) / sqrt(2 * log(255)) }')
    ours=$(net_time "$ornell" op copy "$work/photo.bmp" "$work/out.bmp" -- \
        "$ornell" op gaussian-blur "$radius" "$work/photo.bmp" "$work/out.bmp")
    theirs=$(net_time vips copy "$work/photo.v" "$work/out.v" -- \
        vips gaussblur "$work/photo.v" "$work/out.v" "$sigma")
    magick=$(net_time "$convert" "$work/photo.bmp" "$work/out2.bmp" -- \
        timeout "$timeout_seconds" "$convert" "$work/photo.bmp" -gaussian-blur "0x$sigma" "$work/out2.bmp")
    case $radius in 5) goal="≤ 0.8 × libvips" ;; 30) goal="≤ 0.2 × libvips" ;; *) goal="≤ 0.02 × libvips" ;; esac
    row "Gaussian blur, radius $radius (sigma $sigma)" "$ours" "$theirs" "$magick" "$goal"
done

for format in jpg bmp; do
    row "copy, $format to $format" \
        "$(measure "$ornell" op copy "$work/photo.$format" "$work/out.$format")" \
        "$(measure vips copy "$work/photo.$format" "$work/out2.$format")" \
        "$(measure "$convert" "$work/photo.$format" "$work/out3.$format")" \
        "$([ "$format" = jpg ] && echo "≤ 1.0 × libvips" || echo)"
done

if [ "${FILTERS:-yes}" != no ]; then
    while IFS= read -r name; do
        t=$(net_time "$ornell" op copy "$work/photo.jpg" "$work/out.jpg" -- \
            "$ornell" filter "$name" "$work/photo.jpg" "$work/out.jpg")
        printf '%s\t%s\n' "$t" "$name"
    done < <("$ornell" filters) >"$work/filters"
    read -r median slowest slowest_name over08 over05 count < <(python3 - "$work/filters" <<'PY'
import statistics, sys
times = [(*map(float, t.split()), n) for t, n in (line.rstrip("\n").split("\t", 1) for line in open(sys.argv[1]))]
worst = max(times)
print(f"{statistics.median(t[0] for t in times):.3f}_{statistics.median(t[1] for t in times):.3f}",
      f"{worst[0]:.3f}_{worst[1]:.3f}", worst[2].replace(" ", "_"),
      sum(t[0] > 0.8 for t in times), sum(t[0] > 0.5 for t in times), len(times))
PY
    )
    row "median of the $count filters, over a copy" "${median/_/ }" - - "≤ 0.10"
    row "slowest filter (${slowest_name//_/ }), over a copy; $over08 above 0.8 s, $over05 above 0.5 s" \
        "${slowest/_/ }" - - "≤ 0.8, none above"
fi

echo "| $(vipsheader -f width "$work/photo.v") × $(vipsheader -f height "$work/photo.v") photograph, $(nproc) cores, seconds elapsed (processor) | ornell | libvips | ImageMagick | ornell / libvips | ornell / ImageMagick | goal |"
echo "|---|---:|---:|---:|---:|---:|---|"
printf '%s\n' "${rows[@]}"
echo
echo "Load average while measuring: $(cut -d' ' -f1-3 /proc/loadavg); $repeat run(s) of each."
