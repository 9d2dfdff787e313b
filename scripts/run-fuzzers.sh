#!/usr/bin/env bash
# Runs every fuzz target in a folder for a number of seconds each, on a copy of
# its seed corpus (fuzz/corpus/<name>/), and prints the executions per target.
# Findings are written to build-fuzz/findings/; the script fails on any.
set -uo pipefail
dir=$1 seconds=$2
root=$(cd "$(dirname "$0")/.." && pwd)
out="$(dirname "$dir")/findings"
mkdir -p "$out"
status=0
for exe in "$dir"/*_fuzz; do
    name=$(basename "$exe" _fuzz)
    work="$(dirname "$dir")/corpus/$name"
    mkdir -p "$work"
    [ -d "$root/fuzz/corpus/$name" ] && cp -n "$root/fuzz/corpus/$name"/* "$work"/ 2>/dev/null
    log="$out/$name.log"
    "$exe" -max_total_time="$seconds" -max_len=65536 -rss_limit_mb=2048 -timeout=10 -print_final_stats=1 \
        -artifact_prefix="$out/$name-" "$work" >"$log" 2>&1
    rc=$?
    execs=$(grep -o 'stat::number_of_executed_units: *[0-9]*' "$log" | grep -o '[0-9]*$' | tail -1)
    [ -z "$execs" ] && execs=$(grep -Eo '#[0-9]+' "$log" | tail -1 | tr -d '#')
    if [ $rc -eq 0 ]; then
        echo "fuzz $name: ${seconds}s, ${execs:-?} executions, no finding"
    else
        echo "fuzz $name: FINDING (exit $rc), see $log"; tail -30 "$log"; status=1
    fi
done
exit $status
