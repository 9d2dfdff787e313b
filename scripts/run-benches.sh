#!/usr/bin/env bash
# Runs every benchmark program built in build/bench.
set -euo pipefail
bin=$1
dir="$(dirname "$bin")/bench"
for exe in "$dir"/*_bench; do
    echo "== $(basename "$exe")"
    "$exe" --benchmark_min_time=0.2
done
