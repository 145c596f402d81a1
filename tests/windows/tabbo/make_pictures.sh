#!/usr/bin/env bash
# Draws the test menu's pictures in menu/ (tiny BMP files, committed): three
# solid pictures in 24-bit and 8-bit palette form, the fallback BitS0.bmp and
# a file named .bmp that is no picture. The real-window tests find each
# picture on the screen by its color. Run by hand when they change.
set -euo pipefail
cd "$(dirname "$0")/menu"
convert -size 8x6 xc:'rgb(30,144,255)' -type TrueColor BMP3:blue.bmp
convert -size 8x6 xc:'rgb(50,205,50)' -type TrueColor BMP3:green.bmp
convert -size 8x6 xc:'rgb(255,165,0)' -type Palette -colors 2 BMP3:orange.bmp
convert -size 8x6 xc:'rgb(200,0,200)' -type TrueColor BMP3:BitS0.bmp
printf 'This is no picture.\r\n' > notbmp.bmp
