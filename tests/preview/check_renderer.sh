#!/usr/bin/env bash
# The preview's renderer on small result files, one per line kind: each
# picture is well-formed XML, a real renderer draws it, and its pixels show
# the drawing where it must be (y up, arcs counter-clockwise after the
# turning angle, solids filled).
#
#   check_renderer.sh CADPREVIEW WORK_DIR
set -u
preview=$1
work=$2
source "$(dirname "$0")/picture_lib.sh"
rm -rf "$work" && mkdir -p "$work"

# picture NAME LINES...: writes the result file (CR LF) and draws it.
picture() {
  local name=$1
  shift
  printf '%s\r\n' "$@" > "$work/$name.txt"
  picture_by "$name" draw "$work/$name.txt"
}

box="0 0 100 100"
picture segment "hd" " 0.000000 0.000000 100.000000 100.000000"
at segment 50 50 inked
at segment 25 75 blank   # the line rises to the right: y points up
at segment 75 25 blank

picture mark "pt 50.00000000000   50.00000000000  " "0 0 100 100"
at mark 50 50 inked
at mark 20 80 blank

box="-100 -100 100 100"
picture across-zero "pt -100 -100" "pt 100 100" " ci 0.000000 0.000000 100.000000 350.000000 10.000000 1 0"
at across-zero 100 0 inked
at across-zero -100 0 blank   # the short way round, not the long one
at across-zero 0 100 blank

picture negative-turn "pt -100 -100" "pt 100 100" "ci 0.000000 0.000000 100.000000 90 180 1 -90.000000"
at negative-turn 70.71 70.71 inked   # 90..180 turned by -90 is 0..90
at negative-turn -70.71 70.71 blank
at negative-turn 0 -100 blank

box="0 0 100 100"
picture solid "sl 0 0 100 0 100 100 0 100"
at solid 50 50 inked
at solid 10 90 inked

picture message "0 0 100 100" $'h#\x8a\x84\x95\x74\x90\xa1\x96\x40\x81\x40\x31\x36\x2e\x36'
grep -q '割付寸法　16.6' "$work/message.svg" || fail "message: the h# caption is not in the picture as UTF-8"
[ "$status" -eq 0 ] || fail "message: exit status $status"

picture unreadable "0 0 100 100" "0 0 100 x" "pt 50 50"
[ "$status" -eq 1 ] || fail "unreadable: exit status $status, expected 1"
grep -q 'unreadable.txt line 2: "x" is not a number; skipped' "$work/unreadable.err" ||
  fail "unreadable: the line is not named: $(cat "$work/unreadable.err")"
at unreadable 50 50 inked   # the lines around it are drawn
at unreadable 10 90 blank

exit $failed
