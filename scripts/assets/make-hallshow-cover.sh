#!/usr/bin/env bash
# Draws hallshow's cover picture (668 x 377) with ImageMagick: a deep blue
# field with the program's name. The cover's three buttons lie over its foot.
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

# The cover's three buttons (normal, hot and pressed) with transparent corners,
# laid over the cover picture: "打开监考文件" on white, "使用帮助" and
# "退出程序" as outlines. $1 name, $2 width, $3 caption, $4 state.
button() {
  local name=$1 width=$2 caption=$3 state=$4 fill text stroke shift=0
  case $name in
    open)
      text='#163666' stroke=none
      case $state in normal) fill='#ffffff' ;; hot) fill='#e6f0fb' ;; pressed) fill='#d3e5f6' shift=1 ;; esac ;;
    help|quit)
      text='#e2ecf7' stroke='#9fb8d6'
      case $state in normal) fill='none' ;; hot) fill='rgba(255,255,255,0.12)' ;; pressed) fill='rgba(255,255,255,0.2)' shift=1 ;; esac ;;
  esac
  convert -size "${width}x44" xc:none \
    -fill "$fill" -stroke "$stroke" -strokewidth 1 \
    -draw "roundrectangle $((shift)).5,$((shift)).5 $((width - 2 + shift)).5,$((42 + shift)).5 8,8" \
    -stroke none -font "$font" -pointsize 16 -fill "$text" -gravity center \
    -annotate "+${shift}+${shift}" "$caption" \
    -depth 8 -strip "PNG32:$out/btn_${name}_${state}.png"
}
for state in normal hot pressed; do
  button open 150 '打开监考文件' "$state"
  button help 118 '使用帮助' "$state"
  button quit 118 '退出程序' "$state"
done
