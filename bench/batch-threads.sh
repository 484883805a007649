#!/usr/bin/env bash
# Times a batch of 20 photo-sized pictures (12 megapixels, JPEG) through `ornell filter -o`
# with -j 1 and with -j 2 and prints the speed-up, whose goal is 1.8 or more on two free
# cores. Each picture is filtered on one thread, so two threads should nearly halve the time
# when nothing else runs.
#
#   bench/batch-threads.sh [path/to/ornell] [FILTER]
#
# The pictures are tests/fixtures/rocket.jpg scaled up to 4000 x 3000 with vips, each made a
# little different (mirrored, darkened) so that no two are the same file, kept in a
# temporary folder. FILTER defaults to "HDR Normal", which spends about a second of one core
# on each picture, so that the batch measures the work rather than the disk. REPEAT=n
# (default 1) runs each batch n times and keeps its fastest run. Other work on the machine
# takes cores from the batch: the load average is shown beside the result, and each batch's
# processor time, which stays about the same between -j 1 and -j 2 when threads cost
# nothing extra.
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
root=$(dirname "$here")
ornell=${1:-$root/build/src/cli/ornell}
filter=${2:-HDR Normal}
repeat=${REPEAT:-1}
count=20

for tool in "$ornell" vips /usr/bin/time; do
    command -v "$tool" >/dev/null || { echo "missing: $tool" >&2; exit 1; }
done

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

vips resize "$root/tests/fixtures/rocket.jpg" "$work/photo.v" 6.25 --vscale 7.0258
vips flip "$work/photo.v" "$work/mirrored.v" horizontal
pictures=()
for ((i = 0; i < count; i++)); do
    source=$work/photo.v
    ((i % 2)) && source=$work/mirrored.v
    vips linear "$source" "$work/photo-$i.jpg[Q=92]" "$(awk "BEGIN { print 1 - $i / 100 }")" 0 --uchar
    pictures+=("$work/photo-$i.jpg")
done
echo "$count pictures of $(vipsheader -f width "$work/photo-0.jpg") x $(vipsheader -f height "$work/photo-0.jpg"), filter $filter, $(nproc) cores"

# The fastest of `repeat` runs of one batch: "elapsed processor" seconds, processor time
# being user + system over all threads.
batch_seconds() {
    local threads=$1 best= bestcpu=
    for ((r = 0; r < repeat; r++)); do
        rm -rf "$work/out" && mkdir "$work/out"
        /usr/bin/time -f "%e %U %S" -o "$work/time" \
            "$ornell" filter "$filter" -q -j "$threads" -o "$work/out" "${pictures[@]}"
        read -r elapsed user system <"$work/time"
        if [ -z "$best" ] || awk "BEGIN { exit !($elapsed < $best) }"; then
            best=$elapsed
            bestcpu=$(awk "BEGIN { print $user + $system }")
        fi
    done
    echo "$best $bestcpu"
}

read -r one onecpu < <(batch_seconds 1)
read -r two twocpu < <(batch_seconds 2)
printf -- "-j 1: %.2f s (processor %.2f s)\n-j 2: %.2f s (processor %.2f s)\n" \
    "$one" "$onecpu" "$two" "$twocpu"
printf "speed-up -j 2 / -j 1: %.2f (goal >= 1.8)\n" "$(awk "BEGIN { print $one / $two }")"
echo "load average: $(cut -d' ' -f1-3 /proc/loadavg)"
