#!/usr/bin/env bash
# Start-up to first paint of rosterpad, hallshow and a bare Qt window, side by
# side, under the offscreen platform; each program quits after its first paint
# (ORVANE_EXIT_AFTER_SHOWN=1). Then the time until the two programs have also
# built the pages they build after the first paint (ORVANE_EXIT_AFTER_SHOWN=2).
# Each time runs from just before the program is started to the moment it
# prints as ready ("ready-ns", after the paint has been done); the time it then
# takes to exit is not counted. Programs not built are skipped.
#   bench/startup.sh [BUILD_DIR] [RUNS]
set -uo pipefail
build=${1:-build}
runs=${2:-20}
export QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen}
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
echo "load average: $(cut -d' ' -f1-3 /proc/loadavg); $runs runs each; platform $QT_QPA_PLATFORM"

ms() { awk -v us="$1" 'BEGIN { printf "%.1f", us / 1000 }'; }

# once NAME MODE: starts the program once and prints the microseconds from
# just before the start to its ready report; nothing when it failed.
once() {
    local name=$1 mode=$2 t0 out t1
    t0=$(date +%s%N)
    out=$(ORVANE_EXIT_AFTER_SHOWN=$mode "${path[$name]}" ${args[$name]:-} 2>/dev/null) || return
    t1=$(sed -n 's/^ready-ns //p' <<<"$out")
    [ -n "$t1" ] && echo $(( (t1 - t0) / 1000 ))
}

# measure MODE NAME...: runs the programs in turn, round after round, so that
# a change in the machine's load reaches them all alike; prints each median
# and sets median[NAME].
declare -A median
measure() {
    local mode=$1 name i t
    shift
    local names=()
    for name in "$@"; do
        [ -x "${path[$name]}" ] || { echo "$name: not built, skipped"; continue; }
        once "$name" "$mode" >/dev/null  # warm the file cache
        names+=("$name")
    done
    declare -A times
    for ((i = 0; i < runs; i++)); do
        for name in "${names[@]}"; do
            t=$(once "$name" "$mode") || t=
            [ -n "$t" ] && times[$name]+="$t "
        done
    done
    for name in "${names[@]}"; do
        local label=$name
        [ "$mode" = 2 ] && label="$name (all pages)"
        local sorted=($(printf '%s\n' ${times[$name]:-} | sort -n)) n
        n=${#sorted[@]}
        [ "$n" -gt 0 ] || { echo "$label: did not report ready"; continue; }
        local med=${sorted[$(( (n - 1) / 2 ))]}
        [ "$mode" = 1 ] && median[$name]=$(ms "$med")
        echo "$label: median $(ms "$med") ms (min $(ms "${sorted[0]}"), max $(ms "${sorted[$((n - 1))]}"))"
    done
}

measure 1 bare_window bare_label rosterpad hallshow
# bare_label: the same window with one line of Chinese text, which pays for
# loading the font configuration and a CJK font as every Chinese window must.
for base in bare_window bare_label; do
    [ -n "${median[$base]:-}" ] || continue
    for name in rosterpad hallshow; do
        [ -n "${median[$name]:-}" ] || continue
        echo "$name / $base: $(awk -v a="${median[$name]}" -v b="${median[$base]}" 'BEGIN { printf "%.2f", a / b }') (target <= 1.3)"
    done
done
measure 2 rosterpad hallshow
