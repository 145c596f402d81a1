#!/usr/bin/env bash
# Draws Tabbo's icon, tabbo.ico (32 x 32 and 16 x 16): a tab folder holding
# three by three colored buttons, the menu in small. Run once by hand when
# the drawing changes; the build takes the committed tabbo.ico.
set -euo pipefail
cd "$(dirname "$0")"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

colors=(firebrick darkorange gold seagreen steelblue mediumpurple hotpink teal sienna)
draw=(-fill '#d8d8d8' -stroke '#404040' -draw 'rectangle 3,2 13,7' -draw 'rectangle 1,6 30,30')
i=0
for row in 0 1 2; do
  for column in 0 1 2; do
    x=$((4 + column * 9)); y=$((9 + row * 7))
    draw+=(-fill "${colors[i]}" -stroke '#202020' -draw "rectangle $x,$y $((x + 6)),$((y + 5))")
    i=$((i + 1))
  done
done
convert -size 32x32 xc:none "${draw[@]}" "$work/32.png"
convert "$work/32.png" -resize 16x16 "$work/16.png"
convert "$work/32.png" "$work/16.png" tabbo.ico
