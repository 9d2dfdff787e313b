#!/usr/bin/env bash
# Start-up to first paint of rosterpad, hallshow and a bare Qt window, side by
# side, under the offscreen platform; each program quits after its first paint
# (ORVANE_EXIT_AFTER_SHOWN=1). Programs not built are skipped.
#   bench/startup.sh [BUILD_DIR] [RUNS]
set -uo pipefail
build=${1:-build}
runs=${2:-20}
export QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen}
export ORVANE_EXIT_AFTER_SHOWN=1
# Per-user folders of a scratch home, so no real settings are touched.
export HOME=$(mktemp -d)
export XDG_RUNTIME_DIR=$HOME
trap 'rm -rf "$HOME"' EXIT

declare -A path=(
    [bare_window]=$build/bench/bare_window
    [bare_label]=$build/bench/bare_window
    [rosterpad]=$build/bin/rosterpad
    [hallshow]=$build/bin/hallshow
)
declare -A args=([bare_label]=--label)
order=(bare_window bare_label rosterpad hallshow)
echo "load average: $(cut -d' ' -f1-3 /proc/loadavg); $runs runs each; platform $QT_QPA_PLATFORM"

declare -A median
if command -v hyperfine >/dev/null; then
    for name in "${order[@]}"; do
        [ -x "${path[$name]}" ] || { echo "$name: not built, skipped"; continue; }
        json=$(mktemp)
        hyperfine -N -w 3 -r "$runs" --export-json "$json" "${path[$name]} ${args[$name]:-}" >/dev/null
        median[$name]=$(python3 -c "import json,sys; print(round(json.load(open('$json'))['results'][0]['median']*1000,1))")
        rm -f "$json"
        echo "$name: median ${median[$name]} ms"
    done
else
    for name in "${order[@]}"; do
        exe=${path[$name]}
        [ -x "$exe" ] || { echo "$name: not built, skipped"; continue; }
        "$exe" ${args[$name]:-} >/dev/null 2>&1  # warm the file cache
        times=()
        for ((i = 0; i < runs; i++)); do
            t0=$(date +%s%N)
            "$exe" ${args[$name]:-} >/dev/null 2>&1 || { echo "$name: exit status $?"; break; }
            t1=$(date +%s%N)
            times+=($(( (t1 - t0) / 1000 )))
        done
        sorted=($(printf '%s\n' "${times[@]}" | sort -n))
        n=${#sorted[@]}
        [ "$n" -gt 0 ] || continue
        med=${sorted[$(( (n - 1) / 2 ))]}
        median[$name]=$(awk -v us="$med" 'BEGIN { printf "%.1f", us / 1000 }')
        echo "$name: median ${median[$name]} ms (min $(awk -v us="${sorted[0]}" 'BEGIN { printf "%.1f", us / 1000 }'), max $(awk -v us="${sorted[$((n - 1))]}" 'BEGIN { printf "%.1f", us / 1000 }'))"
    done
fi

# bare_label: the same window with one line of Chinese text, which pays for
# loading the font configuration and a CJK font as every Chinese program must.
for base in bare_window bare_label; do
    [ -n "${median[$base]:-}" ] || continue
    for name in rosterpad hallshow; do
        [ -n "${median[$name]:-}" ] || continue
        echo "$name / $base: $(awk -v a="${median[$name]}" -v b="${median[$base]}" 'BEGIN { printf "%.2f", a / b }') (target <= 1.3)"
    done
done
