#!/usr/bin/env bash
# Fuzzes the readers of outside data with libFuzzer: tools/fuzz.sh [MINUTES [READER...]]
# MINUTES per target (default 5); every target, or only the READERs named (png, jpeg, exif,
# bmp, picture, curves, pattern, language, ini, zip, path, objecttext, drawobjects). Builds
# the fuzz build (clang-14, ORNELL_FUZZ=ON) in build-fuzz-clang (ORNELL_FUZZ_BUILD_DIR picks
# another folder), runs the targets two at a time from the seeds in tests/fuzz/corpus, and keeps
# everything in a scratch folder (ORNELL_FUZZ_OUT, else a new one under the build folder): per
# target the inputs that reach code the seeds do not (new/), the inputs that crashed, hung or
# took too much memory (artifacts/) and the logs. Nothing is written into the repository.
set -euo pipefail
cd "$(dirname "$0")/.."

minutes=${1:-5}
shift || true
build=${ORNELL_FUZZ_BUILD_DIR:-build-fuzz-clang}
out=${ORNELL_FUZZ_OUT:-$build/fuzz-runs/$(date +%Y%m%d-%H%M%S)}

# The longest input per reader: room for every structure the reader knows, small enough that
# mutations stay quick. Curves files above 8 KiB are refused before the reader sees them.
declare -A maxLength=(
    [png]=16384 [jpeg]=16384 [exif]=1024 [bmp]=8192 [picture]=16384
    [curves]=8192 [pattern]=16384 [language]=4096 [ini]=8192 [zip]=8192
    [path]=4096 [objecttext]=8192 [drawobjects]=8192
)
readers=("$@")
[ ${#readers[@]} -eq 0 ] &&
    readers=(png jpeg exif bmp picture curves pattern language ini zip path objecttext drawobjects)
for reader in "${readers[@]}"; do
    [ -n "${maxLength[$reader]:-}" ] || { echo "no fuzz target for '$reader'" >&2; exit 2; }
done

if [ ! -f "$build/build.ninja" ]; then
    cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
        -DCMAKE_C_COMPILER=clang-14 -DCMAKE_CXX_COMPILER=clang++-14 \
        -DORNELL_FUZZ=ON -DORNELL_BENCH=OFF
fi
# The readers of the scene and the windows (path, objecttext, drawobjects) need the Qt part,
# which older fuzz builds left out.
cmake -S . -B "$build" -DORNELL_GUI=ON >/dev/null
cmake --build "$build" -j "$(nproc)" --target "${readers[@]/#/fuzz_}"

limits=(-rss_limit_mb=2048 -timeout=10)

# Fuzzes one reader, carrying on past crashes, then keeps the new inputs worth having: the
# merge starts from copies of the seeds, so only inputs that add coverage are added.
fuzz_one() {
    local reader=$1 dir=$out/$1 seeds=tests/fuzz/corpus/$1
    local target=$build/tests/fuzz/fuzz_$1 length=-max_len=${maxLength[$1]} dict=()
    [ -f "tests/fuzz/dict/$1.dict" ] && dict=(-dict="tests/fuzz/dict/$1.dict")
    mkdir -p "$dir/corpus" "$dir/artifacts/merge" "$dir/new"
    "$target" "$dir/corpus" "$seeds" "${limits[@]}" "$length" "${dict[@]}" \
        -max_total_time=$((minutes * 60)) -fork=1 -ignore_crashes=1 -ignore_timeouts=1 \
        -ignore_ooms=1 -artifact_prefix="$dir/artifacts/" >"$dir/fuzz.log" 2>&1 || true
    cp "$seeds"/* "$dir/new/"
    "$target" -merge=1 "${limits[@]}" "$length" -artifact_prefix="$dir/artifacts/merge/" \
        "$dir/new" "$dir/corpus" \
        >"$dir/merge.log" 2>&1 || true
    for seed in "$seeds"/*; do rm -f "$dir/new/$(basename "$seed")"; done
}

# What went wrong with one input: the check or exception message, else the sanitizer's
# summary line (which names the place).
failure_of() {
    "$1" "${limits[@]}" "$2" 2>&1 |
        grep -m1 -E '^(fuzz check failed|terminate called|SUMMARY:)' || echo "(no report)"
}

summarise() {
    local reader=$1 dir=$out/$1 target=$build/tests/fuzz/fuzz_$1
    local status execs cov crashes timeouts ooms
    status=$(grep -E '^#[0-9]+: cov:' "$dir/fuzz.log" | tail -1 || true)
    execs=$(sed -E 's/^#([0-9]+):.*/\1/' <<<"$status")
    cov=$(sed -nE 's/.* cov: ([0-9]+).*/\1/p' <<<"$status")
    crashes=$(find "$dir/artifacts" -name 'crash-*' -o -name 'leak-*' | wc -l)
    timeouts=$(find "$dir/artifacts" -name 'timeout-*' -o -name 'slow-unit-*' | wc -l)
    ooms=$(find "$dir/artifacts" -name 'oom-*' | wc -l)
    printf '%-9s executions %s, coverage %s, crashes %d, timeouts %d, out of memory %d\n' \
        "$reader" "${execs:-?}" "${cov:-?}" "$crashes" "$timeouts" "$ooms"
    if [ "$crashes" -gt 0 ]; then
        # One line per kind of failure, with how many inputs showed it and one of them.
        find "$dir/artifacts" -name 'crash-*' -o -name 'leak-*' | sort | head -100 |
            while read -r input; do
                printf '%s\t%s\n' "$(failure_of "$target" "$input")" "$input"
            done | sort | awk -F'\t' '
                $1 != kind { if (n) printf "    %dx %s\n        e.g. %s\n", n, kind, example
                             kind = $1; example = $2; n = 0 }
                { n++ }
                END { if (n) printf "    %dx %s\n        e.g. %s\n", n, kind, example }'
    fi
    [ "$((crashes + timeouts + ooms))" -gt 0 ] && echo "    inputs: $dir/artifacts/"
    echo "    new inputs: $dir/new/ ($(find "$dir/new" -type f | wc -l) files)"
}

echo "Fuzzing ${readers[*]} for $minutes minutes each, two at a time; output in $out"
running=0
for reader in "${readers[@]}"; do
    if [ "$running" -ge 2 ]; then
        wait -n
        running=$((running - 1))
    fi
    fuzz_one "$reader" &
    running=$((running + 1))
done
wait

for reader in "${readers[@]}"; do summarise "$reader"; done
