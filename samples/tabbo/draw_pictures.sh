#!/usr/bin/env bash
# Draws the sample menu's pictures (70 x 42, the size the menu shows them at,
# 24-bit BMP, committed): one for each button that starts a tool, a plain one
# for the unused buttons, and BitS0.bmp, which the menu shows in place of a
# missing picture. Run by hand when a drawing changes, then
# scripts/docs-pictures.sh for the README's picture of the menu.
set -euo pipefail
cd "$(dirname "$0")"
readonly kInk='#203060' kAccent='#c03030'
common=(-size 70x42 xc:white -stroke "$kInk" -strokewidth 2 -fill none)
bmp() { convert "${common[@]}" "$@" -type TrueColor "BMP3:$picture"; }

# Kessra: equal parts, cross ticks, a band of open and solid cells, a wave.
picture=divide.bmp bmp -draw 'polyline 6,34 30,10 64,22' -fill "$kAccent" -stroke none \
  -draw 'circle 6,34 8,34' -draw 'circle 18,22 20,22' -draw 'circle 30,10 32,10' \
  -draw 'circle 47,16 49,16' -draw 'circle 64,22 66,22'
picture=ticks.bmp bmp -draw 'line 4,21 66,21' -stroke "$kAccent" \
  -draw 'line 11,14 11,28' -draw 'line 23,14 23,28' -draw 'line 35,14 35,28' \
  -draw 'line 47,14 47,28' -draw 'line 59,14 59,28'
picture=band.bmp bmp -draw 'rectangle 5,15 65,27' -fill "$kInk" \
  -draw 'rectangle 17,15 29,27' -draw 'rectangle 41,15 53,27'
picture=wave.bmp bmp -draw 'path "M 4,21 Q 12,5 20,21 T 36,21 T 52,21 T 68,21"'
# Madrel: hatching at equal steps, and at steps that shrink toward the apex.
picture=hatch.bmp bmp -draw 'polygon 6,36 64,36 20,6' -strokewidth 1 \
  -draw 'line 12,30 56,30' -draw 'line 15,24 49,24' -draw 'line 17,18 40,18' -draw 'line 19,12 31,12'
picture=hatch_geo.bmp bmp -draw 'polygon 6,36 64,36 20,6' -strokewidth 1 \
  -draw 'line 10,28 53,28' -draw 'line 14,21 44,21' -draw 'line 16,16 36,16' -draw 'line 18,12 31,12'
# Fendra: a polyline with an open arrowhead.
picture=arrow.bmp bmp -draw 'polyline 6,34 40,34 62,10' -draw 'polyline 50,12 62,10 60,22'
# Lumo: a road (both sides alike, straight ends around a center line) and a
# wall (a wider side to the left, open ends).
picture=road.bmp bmp -draw 'polygon 4,12 66,12 66,30 4,30' -stroke "$kAccent" -strokewidth 1 \
  -draw 'line 8,21 20,21' -draw 'line 29,21 41,21' -draw 'line 50,21 62,21'
picture=wall.bmp bmp -draw 'polyline 6,30 34,14 64,30' -stroke "$kAccent" -draw 'polyline 6,38 34,22 64,38'
# The unused buttons: plain, in their button color.
picture=blank.bmp convert -size 70x42 xc:'rgb(240,240,240)' -type TrueColor BMP3:blank.bmp
picture=BitS0.bmp bmp -stroke '#909090' -draw 'rectangle 4,4 65,37' -draw 'line 4,4 65,37' -draw 'line 4,37 65,4'
