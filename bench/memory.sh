#!/usr/bin/env bash
# Peak resident memory: the bare window; each program up to its first paint;
# rosterpad with a 120-group file named on its command line, once its main
# page shows it; hallshow's window after opening a 120-group file and after
# playing its slide show (through drawing_driver, which drives the same
# window; hallshow itself opens files only from its dialog).
#   bench/memory.sh [BUILD_DIR]
set -euo pipefail
build=${1:-build}
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export HOME=$work XDG_RUNTIME_DIR=$work
export QT_QPA_PLATFORM="offscreen:configfile=$here/../tests/offscreen-1024x768.json"
peak() { /usr/bin/time -f '%M' "$@" 2>&1 >/dev/null | tail -1; }
echo "bare_window:          $(ORVANE_EXIT_AFTER_SHOWN=1 peak "$build/bench/bare_window") KiB"
echo "bare_window --label:  $(ORVANE_EXIT_AFTER_SHOWN=1 peak "$build/bench/bare_window" --label) KiB"
for p in rosterpad hallshow; do
    [ -x "$build/bin/$p" ] || { echo "$p: not built, skipped"; continue; }
    echo "$p after start: $(ORVANE_EXIT_AFTER_SHOWN=1 peak "$build/bin/$p") KiB"
done
"$here/make-sample-jk.sh" "$build/bin/orvane" 120 "$work/demo120.jk"
[ -x "$build/bin/rosterpad" ] &&
    echo "rosterpad, 120 groups open: $(ORVANE_EXIT_AFTER_SHOWN=2 peak "$build/bin/rosterpad" "$work/demo120.jk") KiB"
echo "hallshow window, 120 groups open, then the slide show:"
"$build/bench/drawing_driver" "$work/demo120.jk" --memory
