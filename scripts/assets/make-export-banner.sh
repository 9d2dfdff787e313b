#!/bin/sh
# Draws WBanner.jpg, the 924 x 80 banner behind the title of exported web
# pages: a pale blue band, light on the left where the exam name is written,
# with soft circles, a ruled-paper pattern and an open book on the right and a
# navy and gold rule along the bottom. Needs ImageMagick.
#   sh scripts/assets/make-export-banner.sh [OUTPUT]
#   (default: assets/rosterpad/export/WBanner.jpg)
set -eu
here=$(cd "$(dirname "$0")" && pwd)
out=${1:-"$here/../../assets/rosterpad/export/WBanner.jpg"}

# Thin diagonal strokes between x = 560 and 760, fading towards the left.
strokes=""
x=560
while [ "$x" -le 760 ]; do
    a=$(( (x - 540) / 20 ))
    strokes="$strokes stroke 'rgba(31,78,140,0.0$a)' line $x,76 $((x + 40)),0"
    x=$((x + 10))
done

convert -size 80x924 gradient:'#FBFDFF'-'#D3E3F5' -rotate -90 \
    -fill 'rgba(47,109,181,0.10)' -stroke none \
    -draw 'circle 880,6 880,86' \
    -draw 'circle 780,96 780,146' \
    -fill 'rgba(47,109,181,0.07)' \
    -draw 'circle 700,0 700,44' \
    -fill none -strokewidth 1 -draw "$strokes" \
    -stroke '#1F4E8C' -strokewidth 2 -fill 'rgba(255,255,255,0.92)' \
    -draw 'polygon 806,22 840,30 840,62 806,54' \
    -draw 'polygon 840,30 874,22 874,54 840,62' \
    -stroke 'rgba(31,78,140,0.55)' -strokewidth 1 \
    -draw 'line 812,32 834,37 line 812,39 834,44 line 812,46 834,51' \
    -draw 'line 846,37 868,32 line 846,44 868,39 line 846,51 868,46' \
    -stroke none -fill '#1F4E8C' -draw 'rectangle 0,75 923,79' \
    -fill '#E0A526' -draw 'rectangle 0,75 159,79' \
    -fill 'rgba(255,255,255,0.7)' -draw 'rectangle 0,0 923,0' \
    -strip -interlace none -sampling-factor 4:2:0 -quality 90 "jpeg:$out"
