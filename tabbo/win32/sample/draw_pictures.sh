#!/usr/bin/env bash
# Draws the sample menu's pictures (70 x 42, 24-bit BMP, committed): one per
# drawing tool, and BitS0.bmp, which the menu shows in place of a missing
# picture. Run by hand when a drawing changes.
set -euo pipefail
cd "$(dirname "$0")"
common=(-size 70x42 xc:white -stroke '#203060' -strokewidth 2 -fill none)
bmp() { convert "${common[@]}" "$@" -type TrueColor "BMP3:$picture"; }

picture=hatch.bmp bmp -draw 'polygon 6,36 64,36 20,6' \
  -strokewidth 1 -draw 'line 12,30 56,30' -draw 'line 15,24 49,24' -draw 'line 17,18 40,18' -draw 'line 19,12 31,12'
picture=points.bmp bmp -draw 'polyline 6,34 30,10 64,22' -fill '#c03030' -stroke none \
  -draw 'circle 6,34 8,34' -draw 'circle 18,22 20,22' -draw 'circle 30,10 32,10' \
  -draw 'circle 47,16 49,16' -draw 'circle 64,22 66,22'
picture=arrow.bmp bmp -draw 'polyline 6,34 40,34 62,10' -draw 'polyline 50,12 62,10 60,22'
picture=band.bmp bmp -draw 'polyline 6,30 34,14 64,30' -stroke '#c03030' -draw 'polyline 6,38 34,22 64,38'
picture=BitS0.bmp bmp -stroke '#909090' -draw 'rectangle 4,4 65,37' -draw 'line 4,4 65,37' -draw 'line 4,37 65,4'
