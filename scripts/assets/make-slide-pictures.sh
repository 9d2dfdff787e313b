#!/usr/bin/env bash
# Draws hallshow's built-in slide pictures with ImageMagick 6 (convert):
#   ppt1.jpg  title background: a bright meeting hall with room for three lines
#   ppt3.jpg  "对号入座" page: a plan of exam rooms along a corridor
#   ppt4.jpg  "依法治考" page: a balance over a calm night-blue ground
# All are 1024 x 768 JPEG. Usage: make-slide-pictures.sh OUTPUT_FOLDER
set -euo pipefail

out=${1:?usage: make-slide-pictures.sh OUTPUT_FOLDER}
mkdir -p "$out"
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

SANS="Noto-Sans-CJK-SC"
SANS_BOLD="Noto-Sans-CJK-SC-Bold"
W=1024
H=768

# ---------------------------------------------------------------- ppt1 ----
# Ivory ground with a soft glow behind the exam name, faint light rays from the
# ceiling, two pale columns, gold rules around the title zone and a red stage
# front with a gold edge at the bottom. The clock line (top), the exam name
# (middle) and the examiner line stay on light ground.
convert -size ${W}x${H} gradient:'#fffdf8'-'#efe3cc' "$tmp/base.png"

convert -size ${W}x${H} xc:none -fill 'rgba(255,244,214,0.55)' \
    -draw "ellipse 512 290 430 190 0 360" -blur 0x60 "$tmp/glow.png"

rays=""
for a in -60 -40 -20 0 20 40 60; do
    x1=$((512 + a * 9 - 26)); x2=$((512 + a * 9 + 26))
    rays+="polygon 512,-40 $x1,620 $x2,620 "
done
convert -size ${W}x${H} xc:none -fill 'rgba(255,255,255,0.22)' -draw "$rays" -blur 0x18 \
    "$tmp/rays.png"

convert -size ${W}x${H} xc:none \
    -fill 'rgba(222,205,172,0.55)' -draw "roundrectangle 36,120 84,598 6,6" \
    -draw "roundrectangle 940,120 988,598 6,6" \
    -fill 'rgba(255,255,255,0.45)' -draw "rectangle 44,126 54,592" -draw "rectangle 948,126 958,592" \
    -fill 'rgba(196,160,92,0.6)' -draw "rectangle 28,108 92,122" -draw "rectangle 932,108 996,122" \
    -blur 0x1 "$tmp/columns.png"

# Gold rules above and below the exam name, each with a small diamond.
convert -size ${W}x${H} xc:none -stroke '#c9a24a' -strokewidth 2 -fill none \
    -draw "line 170,188 470,188" -draw "line 554,188 854,188" \
    -draw "line 170,394 470,394" -draw "line 554,394 854,394" \
    -stroke none -fill '#c9a24a' \
    -draw "polygon 512,178 526,188 512,198 498,188" \
    -draw "polygon 512,384 526,394 512,404 498,394" \
    -fill '#e8d6a6' -draw "circle 484,188 487,188" -draw "circle 540,188 543,188" \
    -draw "circle 484,394 487,394" -draw "circle 540,394 543,394" "$tmp/rules.png"

# The stage front: deep red with soft folds and a gold edge.
convert -size ${W}x170 gradient:'#9b2226'-'#5c0d12' "$tmp/stage.png"
folds=""
for x in $(seq 0 64 1024); do folds+="rectangle $x,0 $((x + 22)),170 "; done
convert "$tmp/stage.png" \( -size ${W}x170 xc:none -fill 'rgba(255,255,255,0.06)' \
    -draw "$folds" -blur 0x10 \) -composite "$tmp/stage.png"
convert -size ${W}x${H} xc:none "$tmp/stage.png" -geometry +0+598 -composite \
    -fill '#d4af37' -draw "rectangle 0,594 1024,599" \
    -fill 'rgba(255,236,170,0.7)' -draw "rectangle 0,603 1024,604" "$tmp/stagelayer.png"

# Rows of seats on the stage, as soft rounded shapes.
seats=""
for row in 0 1 2; do
    y=$((640 + row * 40)); off=$((row % 2 * 24))
    for x in $(seq $((60 + off)) 48 980); do seats+="roundrectangle $x,$y $((x + 32)),$((y + 22)) 8,8 "; done
done
convert -size ${W}x${H} xc:none -fill 'rgba(255,214,170,0.09)' -draw "$seats" -blur 0x1 \
    "$tmp/seats.png"

convert "$tmp/base.png" "$tmp/glow.png" -composite "$tmp/rays.png" -composite \
    "$tmp/columns.png" -composite "$tmp/rules.png" -composite "$tmp/stagelayer.png" -composite \
    "$tmp/seats.png" -composite -quality 88 -sampling-factor 4:2:0 -strip "$out/ppt1.jpg"

# ---------------------------------------------------------------- ppt3 ----
# A floor plan: a teal title band, two rows of five rooms along a corridor,
# stairs at both ends, the entrance, and a "you are here" marker.
convert -size ${W}x${H} gradient:'#f4f8fb'-'#dde8f0' "$tmp/p3.png"
plan=(-fill 'rgba(30,60,90,0.10)' -draw "roundrectangle 70,168 962,682 22,22")
plan+=(-fill '#ffffff' -stroke '#6d8ca6' -strokewidth 3 -draw "roundrectangle 62,160 954,674 22,22")
plan+=(-stroke none -fill '#e9f0f5' -draw "rectangle 64,384 952,450")
room=1
rooms=()
labels=()
for rowy in 186 472; do
    for i in 0 1 2 3 4; do
        x=$((168 + i * 142))
        rooms+=(-fill '#eef7f6' -stroke '#2a9d8f' -strokewidth 3
            -draw "roundrectangle $x,$rowy $((x + 120)),$((rowy + 176)) 14,14")
        # Rows of desks inside each room.
        for dy in 0 1 2; do
            for dx in 0 1 2; do
                dxp=$((x + 15 + dx * 34)); dyp=$((rowy + 78 + dy * 30))
                rooms+=(-stroke none -fill '#b7dcd6' -draw "roundrectangle $dxp,$dyp $((dxp + 22)),$((dyp + 14)) 3,3")
            done
        done
        # Door towards the corridor.
        if [ "$rowy" -eq 186 ]; then dy=$((rowy + 172)); else dy=$((rowy - 4)); fi
        rooms+=(-stroke none -fill '#f4a261' -draw "rectangle $((x + 45)),$dy $((x + 75)),$((dy + 8))")
        labels+=(-fill '#1d4e57' -font "$SANS_BOLD" -pointsize 24
            -annotate "+$((x + 10))+$((rowy + 48))" "第${room}考场")
        room=$((room + 1))
    done
done
stairs=()
for sx in 80 874; do
    stairs+=(-fill '#e2e8ee' -stroke '#8aa1b4' -strokewidth 2 -draw "roundrectangle $sx,186 $((sx + 70)),362 8,8")
    for k in 0 1 2 3 4 5 6 7; do
        stairs+=(-stroke '#a9bccb' -strokewidth 2 -draw "line $((sx + 8)),$((200 + k * 20)) $((sx + 62)),$((200 + k * 20))")
    done
    stairs+=(-stroke none -fill '#4a6378' -font "$SANS" -pointsize 20 -annotate "+$((sx + 15))+392" "楼梯")
done
convert "$tmp/p3.png" \
    -fill '#2a9d8f' -draw "rectangle 0,0 1024,118" \
    -fill '#e9c46a' -draw "rectangle 0,118 1024,124" \
    -fill '#ffffff' -font "$SANS_BOLD" -pointsize 52 -annotate +60+82 "对号入座" \
    -fill 'rgba(255,255,255,0.85)' -font "$SANS" -pointsize 26 -annotate +330+78 "考场位置示意图" \
    "${plan[@]}" "${rooms[@]}" "${stairs[@]}" "${labels[@]}" \
    -stroke none -fill '#7f9bb0' -font "$SANS" -pointsize 22 -annotate +444+426 "走  廊" \
    -fill '#e76f51' -draw "polygon 512,684 540,716 524,716 524,744 500,744 500,716 484,716" \
    -fill '#264653' -font "$SANS_BOLD" -pointsize 22 -annotate +552+730 "入口" \
    -quality 88 -sampling-factor 4:2:0 -strip "$out/ppt3.jpg"

# ---------------------------------------------------------------- ppt4 ----
# Night-blue ground with soft light circles, a golden balance in the middle
# and two short lines of text.
convert -size ${W}x${H} gradient:'#14325c'-'#0a1a33' "$tmp/p4.png"
bokeh=""
for c in "140,160,70" "880,120,90" "760,600,60" "210,620,110" "520,90,40" "960,420,50" "60,400,36"; do
    IFS=, read -r cx cy r <<<"$c"
    bokeh+="circle $cx,$cy $((cx + r)),$cy "
done
convert -size ${W}x${H} xc:none -fill 'rgba(120,170,255,0.10)' -draw "$bokeh" -blur 0x14 \
    "$tmp/bokeh.png"
convert -size ${W}x${H} xc:none -fill 'rgba(150,190,255,0.16)' \
    -draw "ellipse 512,300 260,230 0,360" -blur 0x70 "$tmp/halo.png"
gold='#e3c06f'
convert -size ${W}x${H} xc:none -stroke "$gold" -strokewidth 6 -fill none \
    -draw "line 512,150 512,470" \
    -draw "line 352,212 672,212" \
    -strokewidth 2 \
    -draw "line 372,214 322,352" -draw "line 372,214 422,352" \
    -draw "line 652,214 602,352" -draw "line 652,214 702,352" \
    -strokewidth 5 -draw "arc 312,322 432,382 0,180" -draw "arc 592,322 712,382 0,180" \
    -stroke none -fill "$gold" \
    -draw "circle 512,142 512,156" \
    -draw "polygon 470,470 554,470 576,500 448,500" \
    -draw "roundrectangle 430,500 594,514 4,4" \
    -draw "circle 372,212 372,220" -draw "circle 652,212 652,220" \
    -blur 0x0.6 "$tmp/scale.png"
convert "$tmp/p4.png" "$tmp/halo.png" -composite "$tmp/bokeh.png" -composite \
    "$tmp/scale.png" -composite \
    -fill 'rgba(227,192,111,0.6)' -draw "rectangle 352,560 672,562" \
    -fill '#ffffff' -font "$SANS_BOLD" -pointsize 60 -gravity north -annotate +0+588 "依法治考  诚信应考" \
    -fill 'rgba(220,230,255,0.8)' -font "$SANS" -pointsize 28 -annotate +0+680 "公平   公正   公开" \
    -quality 88 -sampling-factor 4:2:0 -strip "$out/ppt4.jpg"

identify "$out"/ppt1.jpg "$out"/ppt3.jpg "$out"/ppt4.jpg
