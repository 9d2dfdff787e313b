#!/bin/sh
# Draws the built-in background of the invigilator list slide and the
# drawing page: 1024 x 768, light and calm so that small black names stay
# legible, a soft top band and faint shapes in the corners, no text.
# Usage: scripts/assets/make-list-background.sh [OUT.jpg]   (needs ImageMagick)
set -eu
out=${1:-"$(dirname "$0")/../../assets/hallshow/images/ppt2.jpg"}
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

# Base: a gentle vertical gradient from pale blue-grey to warm white.
convert -size 1024x768 gradient:'#e9eff6'-'#fbfaf7' "$tmp/base.png"

# Soft shapes: two large blurred circles in the corners and a thin accent line.
convert -size 1024x768 xc:none \
    -fill '#c9dbee' -draw 'circle 980,60 1240,60' \
    -fill '#d7e8df' -draw 'circle 40,760 -230,760' \
    -blur 0x60 "$tmp/shapes.png"
convert -size 1024x768 xc:none \
    -fill '#3f6ea588' -draw 'rectangle 0,0 1024,5' \
    -fill '#3f6ea522' -draw 'rectangle 0,5 1024,9' \
    -fill '#3f6ea533' -draw 'rectangle 0,762 1024,768' \
    "$tmp/lines.png"

convert "$tmp/base.png" "$tmp/shapes.png" -compose over -composite \
    "$tmp/lines.png" -compose over -composite \
    -strip -sampling-factor 4:2:0 -quality 88 -interlace none "$out"
echo "wrote $out"
