#!/usr/bin/env bash
# Draws hallshow's cover picture (668 x 377) with ImageMagick: a deep blue
# field with the program's name. The cover's two buttons lie over its foot.
# Output: assets/hallshow/ui/cover.png. Run from anywhere; needs the Noto CJK fonts.
set -euo pipefail
cd "$(dirname "$0")/../.."
out=assets/hallshow/ui
mkdir -p "$out"
font=Noto-Sans-CJK-SC
bold=Noto-Sans-CJK-SC-Bold

convert -size 668x377 -define gradient:direction=SouthEast gradient:'#163666'-'#246896' \
  -fill 'rgba(255,255,255,0.07)' -draw 'circle 600,40 790,40' \
  -fill 'rgba(255,255,255,0.047)' -draw 'circle 40,360 200,360' \
  -font "$bold" -pointsize 54 -fill white -annotate +48+124 'Orvane' \
  -font "$font" -pointsize 22 -fill '#d6e6f5' -annotate +52+170 '监考安排 · 放映端' \
  -stroke 'rgba(255,255,255,0.35)' -strokewidth 1 -draw 'line 52,192 300,192' -stroke none \
  -alpha off -depth 8 -strip -define png:compression-filter=1 "PNG24:$out/cover.png"
