#!/usr/bin/env bash
# Draws the pictures of rosterpad's cover page, its five cover buttons (normal,
# hot and pressed) and the banner of the main page with ImageMagick.
# Output: assets/rosterpad/ui/*.png. Run from anywhere; needs the Noto CJK fonts.
set -euo pipefail
cd "$(dirname "$0")/../.."
out=assets/rosterpad/ui
mkdir -p "$out"
font=Noto-Sans-CJK-SC
bold=Noto-Sans-CJK-SC-Bold
accent='#1d5a8e'
accent2='#2f7bbf'

# Cover background, 592 x 322: a light page with a blue title band.
convert -size 592x322 gradient:'#f7fafc'-'#dde8f1' \
  \( -size 592x92 gradient:'#174a75'-'#2b6ea6' \) -geometry +0+0 -composite \
  -fill '#f2b134' -draw 'rectangle 0,92 592,95' \
  -fill 'rgba(255,255,255,0.08)' -draw 'circle 540,10 620,10' -draw 'circle 470,90 510,90' \
  -font "$bold" -pointsize 27 -fill white -annotate +24+46 'Orvane 监考编排' \
  -font "$font" -pointsize 13 -fill '#d6e6f5' -annotate +26+74 '编辑端 · 准备监考文件 · V5.0' \
  -stroke '#c9d8e6' -strokewidth 1 -draw 'line 24,300 568,300' -stroke none \
  -font "$font" -pointsize 11 -fill '#7b8fa3' -annotate +24+316 '新建、打开或试用演示文件, 编辑后保存为 *.jk' \
  -alpha off -depth 8 -define png:compression-filter=1 "PNG24:$out/cover_bg.png"

# One cover button: card, icon, caption. $1 name, $2 caption, $3 icon drawing,
# $4 state (normal|hot|pressed).
button() {
  local name=$1 caption=$2 icon=$3 state=$4 card border shift
  case $state in
    normal)  card='#ffffff' border='#c5d3e0' shift=0 ;;
    hot)     card='#eaf3fc' border="$accent2" shift=0 ;;
    pressed) card='#d3e5f6' border="$accent" shift=1 ;;
  esac
  convert -size 85x95 xc:none \
    -fill 'rgba(20,50,80,0.18)' -draw "roundrectangle 3,4 83,94 10,10" \
    -fill "$card" -stroke "$border" -strokewidth 1.5 \
    -draw "roundrectangle $((1 + shift)),$((1 + shift)) $((81 + shift)),$((90 + shift)) 10,10" \
    -stroke none \
    \( -size 85x95 xc:none -font "$bold" -stroke "$accent" -fill none -strokewidth 3 -draw "$icon" \) \
    -geometry +${shift}+${shift} -composite \
    -stroke none -strokewidth 0 -font "$bold" -pointsize 14 -fill "#23405c" -gravity north \
    -annotate +${shift}+$((64 + shift)) "$caption" \
    -depth 8 "$out/btn_${name}_${state}.png"
}

icon_new="fill #ffffff path 'M 29,14 L 49,14 L 58,23 L 58,56 L 29,56 Z' fill none path 'M 49,14 L 49,23 L 58,23' line 43,30 43,46 line 35,38 51,38"
icon_open="fill #fbe3a6 path 'M 22,24 L 36,24 L 40,29 L 63,29 L 63,55 L 22,55 Z' fill #ffffff path 'M 22,55 L 28,36 L 68,36 L 63,55 Z'"
icon_demo="fill #ffffff circle 42,36 42,15 fill $accent path 'M 36,26 L 52,36 L 36,46 Z'"
icon_help="fill #ffffff circle 42,36 42,15 stroke none fill $accent font-size 28 text 33,47 '?'"
icon_quit="fill none arc 27,22 57,52 -55,235 line 42,16 42,36"

for st in normal hot pressed; do
  button new  '新建' "$icon_new"  $st
  button open '打开' "$icon_open" $st
  button demo '演示' "$icon_demo" $st
  button help '帮助' "$icon_help" $st
  button quit '退出' "$icon_quit" $st
done

# Banner of the main page, 1024 x 80, stretched to the window's width.
convert -size 80x1024 gradient:'#174a75'-'#2f7bbf' -rotate 90 \
  -fill '#f2b134' -draw 'rectangle 0,77 1024,80' \
  -fill 'rgba(255,255,255,0.07)' -draw 'circle 980,0 1060,0' -draw 'circle 900,80 930,80' \
  -font "$bold" -pointsize 22 -fill 'rgba(255,255,255,0.85)' -gravity east -annotate +28-6 'Orvane 监考编排' \
  -font "$font" -pointsize 11 -fill 'rgba(214,230,245,0.9)' -gravity east -annotate +30+20 '编辑端 V5.0' \
  -depth 8 "$out/banner.png"

echo "pictures written to $out"
