# What the preview's picture checks share (sourced): the test scripts' fail,
# drawing a picture with the preview and reading it back as pixels. The
# sourcing script sets $preview (the program) and $work (its folder).

source "$(dirname "${BASH_SOURCE[0]}")/../test_lib.sh"

# The preview speaks the language of the locale (LC_ALL, LC_MESSAGES, LANG):
# the checks read its English, unless one asks for another language.
export LC_ALL=C.UTF-8

# valid_svg SVG: a real XML parser accepts it.
valid_svg() { xmllint --noout "$1" || fail "$1 is no well-formed XML"; }

# render SVG PNG: a real renderer draws it.
render() { rsvg-convert "$1" -o "$2" || fail "rsvg-convert cannot draw $1"; }

# darkest PNG X Y: the darkest gray (0 black .. 1 white) within 3 pixels of
# (X, Y); strokes are thin and smoothed, so a single pixel would be fragile.
darkest() {
  local x y
  x=$(awk -v v="$2" 'BEGIN { printf "%d", v - 3 }')
  y=$(awk -v v="$3" 'BEGIN { printf "%d", v - 3 }')
  convert "$1" -crop "7x7+$x+$y" -colorspace gray -format '%[fx:minima]' info:
}

# inked PNG X Y WHAT / blank PNG X Y WHAT: something is drawn there, or not.
inked() { awk -v g="$(darkest "$1" "$2" "$3")" 'BEGIN { exit !(g < 0.5) }' || fail "$4: nothing drawn at ($2, $3) in $1"; }
blank() { awk -v g="$(darkest "$1" "$2" "$3")" 'BEGIN { exit !(g > 0.9) }' || fail "$4: something drawn at ($2, $3) in $1"; }

# to_pixels MINX MINY MAXX MAXY X Y: where the drawing point (X, Y) lands in
# a picture whose geometry spans the given box: the picture is 720 pixels
# wide with a margin of 20, the drawing starts 34 below the top and is at
# most 520 high, and the box gets 6 % room on every side.
to_pixels() {
  awk -v x0="$1" -v y0="$2" -v x1="$3" -v y1="$4" -v x="$5" -v y="$6" 'BEGIN {
    w = x1 - x0; h = y1 - y0; span = (w > h ? w : h)
    if (w < span * 0.1) w = span * 0.1
    if (h < span * 0.1) h = span * 0.1
    w *= 1.12; h *= 1.12
    s = 680 / w; if (520 / h < s) s = 520 / h
    printf "%.1f %.1f", 360 + (x - (x0 + x1) / 2) * s, 34 + h * s / 2 - (y - (y0 + y1) / 2) * s
  }'
}

# picture_by NAME COMMAND [ARGUMENT...]: runs the preview's COMMAND (run,
# draw, menu) with the picture to $work/NAME.svg, its messages to
# $work/NAME.err and its exit status to $status; checks and renders the
# picture to $work/NAME.png.
picture_by() {
  local name=$1 command=$2
  shift 2
  "$preview" "$command" --out "$work/$name.svg" "$@" 2> "$work/$name.err"
  status=$?
  valid_svg "$work/$name.svg"
  render "$work/$name.svg" "$work/$name.png"
}

# at NAME X Y inked|blank: checks the drawing point (X, Y) of picture NAME,
# whose geometry spans the box "MINX MINY MAXX MAXY" in $box.
at() {
  local p
  p=$(to_pixels $box "$2" "$3")
  "$4" "$work/$1.png" "${p% *}" "${p#* }" "$1 ($2, $3)"
}
