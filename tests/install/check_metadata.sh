#!/usr/bin/env bash
# check_metadata.sh PACKAGING_DIR: validates the menu entries, the AppStream
# metainfo, the MIME type and the icons with the desktop's own validators
# (installed by scripts/install-deps.sh). A missing validator fails the check
# under CI=true; elsewhere the check reports itself skipped (exit 77), so that
# it never passes without having validated anything.
set -uo pipefail
dir=$1
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

missing=()
for tool in desktop-file-validate appstreamcli xmllint; do
  command -v "$tool" >/dev/null || missing+=("$tool")
done
if ((${#missing[@]})); then
  echo "validators missing: ${missing[*]} (scripts/install-deps.sh installs them)"
  [ "${CI:-}" = true ] && exit 1
  exit 77
fi

for f in "$dir"/desktop/*.desktop; do
  # Hints are advice; errors and warnings fail the check.
  out=$(desktop-file-validate --no-hints "$f" 2>&1)
  if [ -n "$out" ]; then fail "$f: $out"; else echo "desktop-file-validate: $(basename "$f") ok"; fi
  for key in Type=Application Name= 'Name\[zh_CN\]=' 'Comment\[zh_CN\]=' Icon= Exec= Categories=; do
    grep -q "^$key" "$f" || fail "$f lacks $key"
  done
  iconv -f UTF-8 -t UTF-8 "$f" >/dev/null 2>&1 || fail "$f is not UTF-8"
done
for f in "$dir"/metainfo/*.xml; do
  if appstreamcli validate --no-net --pedantic "$f" >/dev/null; then
    echo "appstreamcli validate: $(basename "$f") ok"
  else
    fail "$f"
  fi
done
for f in "$dir"/mime/*.xml "$dir"/icons/*.svg "$dir"/metainfo/*.xml; do
  if xmllint --noout "$f"; then echo "xmllint: $(basename "$f") ok"; else fail "$f"; fi
done

[ $failures -eq 0 ] || { echo "$failures failure(s)"; exit 1; }
echo "metadata: fine"
