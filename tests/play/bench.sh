#!/usr/bin/env bash
# The benchmark's crowd is as large as it claims, and stays within its draw calls and allocations. Times are not judged.
set -euo pipefail
results=$("$1/feverdelve-bench" --benchmark_filter='/100$' --benchmark_min_time=0.2 --benchmark_format=csv)
echo "$results"

# expect CASE COUNTER LEAST MOST
expect() {
  awk -F, -v name="\"$1\"" -v counter="\"$2\"" -v least="$3" -v most="$4" '
    NR == 1 { for (i = 1; i <= NF; ++i) if ($i == counter) column = i }
    $1 == name && column { good = $column + 0 >= least && $column + 0 <= most }
    END { exit !good }' <<<"$results" || {
    echo "FAILED: $2 of $1 is not within $3 to $4"
    exit 1
  }
}

expect Crowd/100 monsters 100 100
expect Crowd/100 projectiles 190 210
expect Crowd/100 pickups 95 105
expect Crowd/100 hits 5 200
expect Crowd/100 triangles 3000 20000
expect Crowd/100 draw_calls 1 40
expect Crowd/100 allocations 0 20
