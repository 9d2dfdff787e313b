#!/usr/bin/env bash
# check_metadata.sh PACKAGING_DIR: validates the menu entries, the AppStream
# metainfo, the MIME type and the icons with whatever validators exist.
set -uo pipefail
dir=$1
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

for f in "$dir"/desktop/*.desktop; do
  if command -v desktop-file-validate >/dev/null; then
    desktop-file-validate "$f" || fail "$f"
  fi
  # Without the validator: the keys every entry needs, and UTF-8 text.
  for key in Type=Application Name= 'Name\[zh_CN\]=' 'Comment\[zh_CN\]=' Icon= Exec= Categories=; do
    grep -q "^$key" "$f" || fail "$f lacks $key"
  done
  iconv -f UTF-8 -t UTF-8 "$f" >/dev/null 2>&1 || fail "$f is not UTF-8"
done
if command -v appstreamcli >/dev/null; then
  for f in "$dir"/metainfo/*.xml; do
    appstreamcli validate --no-net --pedantic "$f" >/dev/null || fail "$f"
  done
fi
if command -v xmllint >/dev/null; then
  for f in "$dir"/mime/*.xml "$dir"/icons/*.svg "$dir"/metainfo/*.xml; do
    xmllint --noout "$f" || fail "$f"
  done
fi

[ $failures -eq 0 ] || { echo "$failures failure(s)"; exit 1; }
echo "metadata: fine"
