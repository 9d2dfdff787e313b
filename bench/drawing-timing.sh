#!/usr/bin/env bash
# The drawing's timers on a real X server (Xvfb, 1024 x 768 unless SCREEN
# names another size, such as SCREEN=1920x1080 or 3840x2160): 400 drawing
# ticks and the reveal, for 120 and 210 groups, RUNS times each.
#   [SCREEN=WxH] bench/drawing-timing.sh [BUILD_DIR] [RUNS]
set -euo pipefail
build=${1:-build}
runs=${2:-1}
screen=${SCREEN:-1024x768}
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export HOME=$work XDG_RUNTIME_DIR=$work
echo "load average: $(cut -d' ' -f1-3 /proc/loadavg)"
for g in 120 210; do
    "$here/make-sample-jk.sh" "$build/bin/orvane" "$g" "$work/demo$g.jk"
    for ((i = 1; i <= runs; i++)); do
        echo "== $g groups, $screen, run $i"
        xvfb-run -a -s "-screen 0 ${screen}x24" env QT_QPA_PLATFORM=xcb \
            "$build/bench/drawing_driver" "$work/demo$g.jk" --ticks 400 2>&1 | grep -v '^QStandardPaths'
    done
done
