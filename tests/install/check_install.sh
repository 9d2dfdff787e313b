#!/usr/bin/env bash
# check_install.sh BUILD_DIR OFFSCREEN_CONFIG PROGRAM...
# Installs BUILD_DIR into a temporary prefix, checks the layout the programs
# rely on, and starts each program through its launcher: the GUI programs
# offscreen until their window is shown (exit 0), orvane with --help.
set -uo pipefail
build=$1 offscreen=$2
shift 2
programs=("$@")

tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
prefix=$tmp/usr
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }
has() { local p; for p in "${programs[@]}"; do [ "$p" = "$1" ] && return 0; done; return 1; }

if ! cmake --install "$build" --prefix "$prefix" >"$tmp/install.log" 2>&1; then
  cat "$tmp/install.log"
  echo "FAIL: cmake --install"
  exit 1
fi

# The programs in one folder below the prefix, each with a launcher on the
# PATH that leads to it.
appdir=$(dirname "$(readlink -f "$prefix/bin/${programs[0]}")")
case "$appdir/" in "$(readlink -f "$prefix")"/*) ;; *) fail "the program folder $appdir is not below the prefix" ;; esac
for p in "${programs[@]}"; do
  [ -x "$appdir/$p" ] && [ ! -L "$appdir/$p" ] || fail "$p is not a program file in $appdir"
  [ -L "$prefix/bin/$p" ] || fail "bin/$p is not a launcher link"
  [ "$(readlink -f "$prefix/bin/$p")" = "$(readlink -f "$appdir/$p")" ] ||
    fail "bin/$p leads to $(readlink -f "$prefix/bin/$p"), not to $appdir/$p"
  case "$(readlink "$prefix/bin/$p")" in /*) fail "bin/$p is an absolute link: it breaks when the prefix moves" ;; esac
done

if has hallshow; then
  module=$appdir/libhallshow_audio.so
  if [ -f "$module" ]; then
    # Loaded only with the first track, so a broken module shows no sooner: check it here.
    ! ldd "$module" | grep -q 'not found' || fail "the audio module misses libraries: $(ldd "$module" | grep 'not found')"
    nm -D --defined-only "$module" | grep -qw orvaneMakeMediaPlayer || fail "the audio module lacks its entry"
  else
    fail "the audio module is missing beside hallshow"
  fi
  for track in A1 A2 A3 A4 A5 B1 B2 B3 B4 B5 B6 B7 B8 Going Done; do
    [ -s "$appdir/music/$track.mp3" ] || fail "music/$track.mp3 is missing beside hallshow"
  done
  for n in 1 2 3 4; do
    [ -s "$appdir/images/ppt$n.jpg" ] || fail "images/ppt$n.jpg is missing beside hallshow"
  done
fi
for p in rosterpad hallshow; do
  has "$p" || continue
  desktop=$prefix/share/applications/org.orvane.$p.desktop
  [ -f "$desktop" ] || fail "no menu entry for $p"
  [ -f "$prefix/share/icons/hicolor/scalable/apps/org.orvane.$p.svg" ] || fail "no icon for $p"
  [ -f "$prefix/share/metainfo/org.orvane.$p.metainfo.xml" ] || fail "no metainfo for $p"
  # The menu starts the launcher by name: it must be the one installed.
  exec_name=$(sed -n 's/^Exec=\([^ ]*\).*/\1/p' "$desktop" 2>/dev/null)
  [ "$exec_name" = "$p" ] || fail "the menu entry of $p starts '$exec_name'"
done
if has rosterpad || has hallshow; then
  grep -q 'glob pattern="\*\.jk"' "$prefix/share/mime/packages/orvane-jk.xml" 2>/dev/null ||
    fail "the *.jk MIME type is not installed"
  conf=$prefix/etc/fonts/conf.d/64-orvane-cjk-aliases.conf
  [ -L "$conf" ] && [ -f "$conf" ] || fail "the font alias link is missing or dangling"
fi

# Start them from the installed copy, in a home and runtime folder of their
# own (no running instance, no user settings).
home=$tmp/home
mkdir -p "$home/run" && chmod 700 "$home/run"
run() {
  env -i PATH="$prefix/bin:/usr/bin:/bin" HOME="$home" XDG_RUNTIME_DIR="$home/run" \
      XDG_CONFIG_HOME="$home/.config" XDG_DATA_HOME="$home/.local/share" \
      QT_QPA_PLATFORM="offscreen:configfile=$offscreen" ORVANE_EXIT_AFTER_SHOWN=1 \
      timeout 60 "$@"
}
for p in rosterpad hallshow; do
  has "$p" || continue
  run "$p" >"$tmp/$p.log" 2>&1
  rc=$?
  if [ $rc -ne 0 ]; then
    cat "$tmp/$p.log"
    fail "$p started from its launcher ended with $rc (124: still running after 60 s)"
  fi
done
if has orvane; then
  out=$(run orvane --help 2>&1)
  rc=$?
  [ $rc -eq 0 ] || fail "orvane --help ended with $rc"
  grep -q '^Usage: orvane' <<<"$out" || fail "orvane --help printed no usage: $out"
fi

if [ $failures -ne 0 ]; then
  echo "$failures failure(s)"
  exit 1
fi
echo "installed layout of ${programs[*]}: fine"
