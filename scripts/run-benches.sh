#!/usr/bin/env bash
# Runs every benchmark program built in BUILD_DIR/bench; the Qt ones draw on
# the offscreen platform.
#   scripts/run-benches.sh [BUILD_DIR]
set -euo pipefail
build=${1:-build}
dir="$build/bench"
echo "load average: $(cut -d' ' -f1-3 /proc/loadavg)"
for exe in "$dir"/*_bench "$dir"/*_qtbench; do
    [ -x "$exe" ] || continue
    echo "== $(basename "$exe")"
    QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen} "$exe" --benchmark_min_time=0.2
done
