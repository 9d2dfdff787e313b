#!/usr/bin/env bash
# Starts one of the built programs. Without a display it says how to get one.
set -euo pipefail
bin=$1 app=$2
exe="$bin/$app"
if [ ! -x "$exe" ]; then
  echo "$app is not built (yet). Programs in $bin:"; ls "$bin" 2>/dev/null || true
  exit 1
fi
if [ "$app" != orvane ] && [ -z "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
  echo "No display found; starting $app under xvfb-run (1024x768)."
  exec xvfb-run -a -s "-screen 0 1024x768x24" "$exe"
fi
echo "Starting $exe"
exec "$exe"
