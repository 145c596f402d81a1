#!/usr/bin/env bash
# Runs one hostile input against the Linux cadpreview: "draw" on a hostile
# result file, or "menu" on a hostile settings file for Tabbo. Whatever it is
# given, it ends within the time limit with exit status 0 or 1, and the
# picture it writes is well-formed SVG (xmllint) with no "nan" or "inf" in it.
# The inputs come from hostile_inputs.sh, made in a scratch folder.
#
#   run_hostile_preview.sh CADPREVIEW CASE
#   run_hostile_preview.sh --list      the cases, one per line; "large" after the big ones
set -u
if [ "$1" = --list ]; then
  printf '%s\n' draw-binary-garbage draw-nul-bytes "draw-line-of-8-megabytes large" "draw-million-lines large" \
    draw-overflowing-numbers draw-denormal-numbers menu-binary-garbage menu-nul-bytes \
    "menu-line-of-8-megabytes large" menu-huge-button-numbers
  exit 0
fi
preview=$1
case_name=$2
time_limit=120
source "$(dirname "$0")/hostile_inputs.sh"

start_case

cd "$work" || exit 2
result_sample=$' 0 0 100 0\r\npt 50 50\r\nci 0 0 10\r\n'
# A settings file in code page 932 with one good button: ボタン番号 1, 文字 一.
menu_sample=$'\x83\x7b\x83\x5e\x83\x93\x94\xd4\x8d\x86 1\r\n\x95\xb6\x8e\x9a \x88\xea\r\n'
case $case_name in
  draw-*) command=draw; input=jwc_temp.txt ;;
  menu-*) command=menu; input=menu.txt ;;
  *) echo "unknown case $case_name"; exit 2 ;;
esac
case $case_name in
  *-binary-garbage) pseudo_random_bytes 262144 > "$input" ;;
  draw-nul-bytes) nul_bytes "$result_sample" > "$input" ;;
  menu-nul-bytes) nul_bytes "$menu_sample" > "$input" ;;
  draw-line-of-8-megabytes) line_of_8_megabytes "$result_sample" > "$input" ;;
  menu-line-of-8-megabytes) line_of_8_megabytes "$menu_sample" > "$input" ;;
  draw-million-lines) million_lines > "$input" ;;
  draw-overflowing-numbers)
    printf ' -1e308 -1e308 1e308 1e308\r\n 1e308 0 -1e308 0\r\npt 1e308 -1e308\r\nci 0 0 1e308 0 90 1 0\r\nci 1e308 1e308 1e308\r\n' > "$input" ;;
  draw-denormal-numbers)
    printf ' 0 0 4.9e-324 0\r\n 2.5e-320 0 0 4.9e-324\r\npt 4.9e-324 4.9e-324\r\nci 0 0 4.9e-324 0 90 1 0\r\n' > "$input" ;;
  menu-huge-button-numbers)
    for number in 99999999999999999999 -99999999999999999999 2147483648 -2147483649 1e308 50 -1; do
      printf '\x83\x7b\x83\x5e\x83\x93\x94\xd4\x8d\x86 %s\r\n\x95\xb6\x8e\x9a \x88\xea\r\n' "$number"
    done > "$input"
    printf '%s' "$menu_sample" >> "$input" ;;
esac

started=$SECONDS
timeout -k 5 "$time_limit" "$preview" "$command" --out picture.svg "$input" > .stdout 2> .stderr
status=$?
echo "cadpreview $case_name: status $status in $((SECONDS - started)) s, $(wc -l < .stderr) message lines"
head -c 1000 .stderr

[ "$status" = 124 ] || [ "$status" = 137 ] && fail "did not end within $time_limit s"
[ "$status" = 0 ] || [ "$status" = 1 ] || fail "exit status $status, expected 0 or 1"
[ -s .stdout ] && fail "wrote to standard output although the picture goes to a file"
if [ "$status" = 1 ] && [ ! -s .stderr ]; then fail "exit status 1 without a message"; fi
if grep -a -v -q '^cadpreview: ' .stderr; then
  fail "standard error holds more than the program's messages:"
  grep -a -v -m3 '^cadpreview: ' .stderr | head -c 500
fi
if [ -e picture.svg ]; then
  xmllint --noout picture.svg 2>&1 | head -c 1000 | grep . && fail "the picture is not well-formed XML"
  if grep -a -q -i -E '[^a-z](nan|inf)[^a-z]' picture.svg; then
    fail "the picture holds nan or inf:"
    grep -a -i -o -m3 -E '.{0,40}[^a-z](nan|inf)[^a-z].{0,40}' picture.svg
  fi
else
  [ "$status" = 0 ] && fail "no picture although the exit status is 0"
fi
exit $failed
