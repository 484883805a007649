#!/usr/bin/env bash
# Times every one-click filter on a 12-megapixel picture (median of three runs each) and
# prints the slowest ten, the median filter and the whole catalogue.
# Usage: bench/filter-summary.sh [build folder]
set -euo pipefail
build=${1:-build}
json=$(mktemp)
trap 'rm -f "$json"' EXIT
"$build/bench/filter_bench" --benchmark_format=json --benchmark_out="$json" --benchmark_out_format=json >/dev/null
python3 - "$json" <<'PY'
import json, statistics, sys
runs = json.load(open(sys.argv[1]))["benchmarks"]
times = {r["run_name"].split("/", 1)[1]: r["real_time"] for r in runs if r.get("aggregate_name") == "median"}
ranked = sorted(times.items(), key=lambda kv: kv[1], reverse=True)
print("slowest filters (ms, median of 3 runs on 4000 x 3000):")
for name, ms in ranked[:10]:
    print(f"  {ms:8.0f}  {name}")
print(f"median filter: {statistics.median(times.values()):.0f} ms")
print(f"slowest: {ranked[0][1]:.0f} ms ({ranked[0][0]})")
print(f"whole catalogue ({len(times)} filters): {sum(times.values()) / 1000:.1f} s")
PY
