#!/usr/bin/env bash
# Runs one hostile input against the Linux cadpreview: "draw" on a hostile
# result file, "menu" on a hostile settings file for Tabbo, or "run --dxf"
# on a hostile DXF drawing (through Kessra, built beside the preview, with
# the drawing written as DXF). Whatever it is given, it ends within the time
# limit with exit status 0 or 1, and the picture it writes is well-formed SVG
# (xmllint), or DXF that ends as DXF does, with no "nan" or "inf" in it and
# no half-written file left beside it.
# The inputs come from hostile_inputs.sh, made in a scratch folder.
#
#   run_hostile_preview.sh CADPREVIEW CASE
#   run_hostile_preview.sh --list      the cases, one per line; "large" after the big ones
set -u
if [ "$1" = --list ]; then
  printf '%s\n' draw-binary-garbage draw-nul-bytes "draw-line-of-8-megabytes large" "draw-million-lines large" \
    draw-overflowing-numbers draw-denormal-numbers menu-binary-garbage menu-nul-bytes \
    "menu-line-of-8-megabytes large" menu-huge-button-numbers \
    dxf-binary-garbage dxf-binary-dxf dxf-nul-bytes dxf-truncated dxf-unknown-and-out-of-order-groups \
    dxf-missing-endsec dxf-overflowing-numbers "dxf-line-of-8-megabytes large" "dxf-million-vertices large" \
    "dxf-million-entities large" "dxf-million-arcs large" "dxf-million-unknown-kinds large"
  exit 0
fi
preview=$1
case_name=$2
export LC_ALL=C.UTF-8  # the preview's own messages below are matched in English
time_limit=120
source "$(dirname "$0")/hostile_inputs.sh"

start_case

cd "$work" || exit 2
result_sample=$' 0 0 100 0\r\npt 50 50\r\nci 0 0 10\r\n'
# A settings file in code page 932 with one good button: ボタン番号 1, 文字 一.
menu_sample=$'\x83\x7b\x83\x5e\x83\x93\x94\xd4\x8d\x86 1\r\n\x95\xb6\x8e\x9a \x88\xea\r\n'
# A drawing of a path of two lines and a polyline with a half turn on layer
# "road", in code page 932 texts.
dxf_entities=$'0\nLINE\n8\nroad\n10\n0\n20\n0\n11\n100\n21\n0\n0\nLWPOLYLINE\n8\nroad\n90\n3\n70\n0\n10\n100\n20\n0\n42\n1\n10\n100\n20\n100\n10\n0\n20\n100\n'
dxf_head=$'0\nSECTION\n2\nHEADER\n9\n$ACADVER\n1\nAC1009\n9\n$DWGCODEPAGE\n3\nANSI_932\n0\nENDSEC\n0\nSECTION\n2\nENTITIES\n'
dxf_tail=$'0\nENDSEC\n0\nEOF\n'
dxf_sample=$dxf_head$dxf_entities$dxf_tail
case $case_name in
  draw-*) command=draw; input=jwc_temp.txt ;;
  menu-*) command=menu; input=menu.txt ;;
  dxf-*) command=dxf; input=drawing.dxf ;;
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
  dxf-binary-garbage) pseudo_random_bytes 262144 > "$input" ;;
  dxf-binary-dxf) { printf 'AutoCAD Binary DXF\r\n\x1a\0'; pseudo_random_bytes 4096; } > "$input" ;;
  dxf-nul-bytes) printf '%s' "$dxf_sample" | tr '1' '\0' > "$input" ;;
  dxf-truncated) printf '%s' "$dxf_sample" | head -c 150 > "$input" ;;
  dxf-unknown-and-out-of-order-groups)
    # unknown codes, a y before its x, a bulge before any vertex, the end before the start
    printf '%s' "$dxf_head" > "$input"
    printf '0\nLINE\n1071\n7\n-5\nx\n21\n5\n11\n100\n8\nroad\n20\n0\n10\n0\n' >> "$input"
    printf '0\nLWPOLYLINE\n8\nroad\n42\n1\n20\n5\n10\n1\n0\nVERTEX\n10\n1\n0\nSEQEND\n0\nARC\n8\nroad\n51\n90\n40\n10\n' >> "$input"
    printf '%s' "$dxf_tail" >> "$input" ;;
  dxf-missing-endsec) printf '%s' "$dxf_head$dxf_entities" > "$input" ;;
  dxf-overflowing-numbers)
    printf '%s' "$dxf_head" > "$input"
    printf '0\nLINE\n8\nroad\n10\n-1e308\n20\n-1e308\n11\n1e308\n21\n1e308\n' >> "$input"
    printf '0\nLINE\n8\nroad\n10\n1e999\n20\n0\n0\nARC\n8\nroad\n10\n1e308\n40\n1e308\n50\n0\n51\n90\n' >> "$input"
    printf '0\nLWPOLYLINE\n8\nroad\n10\n-1e308\n20\n0\n42\n1e308\n10\n1e308\n20\n0\n42\n4.9e-324\n10\n0\n20\n1\n' >> "$input"
    printf '%s' "$dxf_tail" >> "$input" ;;
  dxf-line-of-8-megabytes)
    { printf '%s0\nLINE\n8\n' "$dxf_head"; head -c 8388608 /dev/zero | tr '\0' 'L'; printf '\n%s%s' "$dxf_entities" "$dxf_tail"; } > "$input" ;;
  dxf-million-vertices)
    { printf '%s0\nLWPOLYLINE\n8\nroad\n90\n1000000\n' "$dxf_head"
      awk 'BEGIN { for (i = 0; i < 1000000; i++) printf "10\n%d\n20\n%d\n", i, i % 2 }'
      printf '%s' "$dxf_tail"; } > "$input" ;;
  dxf-million-entities)
    { printf '%s' "$dxf_head"
      awk 'BEGIN { for (i = 0; i < 1000000; i++) printf "0\nLINE\n8\nroad\n10\n%d\n20\n%d\n11\n%d\n21\n%d\n", i, i % 2, i + 1, (i + 1) % 2 }'
      printf '%s' "$dxf_tail"; } > "$input" ;;
  dxf-million-arcs)  # a chain of half circles, each ending where the next begins
    { printf '%s' "$dxf_head"
      awk 'BEGIN { for (i = 0; i < 1000000; i++) printf "0\nARC\n8\nroad\n10\n%d\n20\n0\n40\n1\n50\n%d\n51\n%d\n", 2 * i + 1, i % 2 ? 180 : 0, i % 2 ? 360 : 180 }'
      printf '%s' "$dxf_tail"; } > "$input" ;;
  dxf-million-unknown-kinds)  # a line to run on, then a million entities each of a kind of its own
    { printf '%s' "$dxf_head"; printf '0\nLINE\n8\nroad\n10\n0\n20\n0\n11\n100\n21\n0\n'
      awk 'BEGIN { for (i = 0; i < 1000000; i++) printf "0\nKIND%d\n8\nroad\n10\n%d\n", i, i }'
      printf '%s' "$dxf_tail"; } > "$input" ;;
esac

started=$SECONDS
if [ "$command" = dxf ]; then
  # Kessra from beside the preview in the build tree: any selection is a path to it
  output=picture.dxf
  kessra=$(dirname "$preview")/../kessra/kessra
  timeout -k 5 "$time_limit" "$preview" run --dxf "$input" --out "$output" "$kessra" /D4 > .stdout 2> .stderr
else
  output=picture.svg
  timeout -k 5 "$time_limit" "$preview" "$command" --out "$output" "$input" > .stdout 2> .stderr
fi
status=$?
echo "cadpreview $case_name: status $status in $((SECONDS - started)) s, $(wc -l < .stderr) message lines"
head -c 1000 .stderr

[ "$status" = 124 ] || [ "$status" = 137 ] && fail "did not end within $time_limit s"
[ "$status" = 0 ] || [ "$status" = 1 ] || fail "exit status $status, expected 0 or 1"
[ -s .stdout ] && fail "wrote to standard output although the picture goes to a file"
if [ "$status" = 1 ] && [ ! -s .stderr ]; then fail "exit status 1 without a message"; fi
# Of a drawing's problems and notes the first few of each kind are named,
# the rest counted in one line: however many bad lines or unknown kinds, a
# few dozen lines. (The menu checker names every line, as Tabbo's does.)
if [ "$command" != menu ] && [ "$(wc -l < .stderr)" -gt 200 ]; then
  fail "$(wc -l < .stderr) message lines: problems and notes are not capped"
fi
own_messages='^(cadpreview: |Kessra: |\((kessra ended with exit status [0-9]+|no jwc_temp.txt)\)$)'
if grep -a -v -q -E "$own_messages" .stderr; then
  fail "standard error holds more than the programs' messages:"
  grep -a -v -E -m3 "$own_messages" .stderr | head -c 500
fi
compgen -G "$output.~*.tmp" > /dev/null && fail "a half-written $output.~*.tmp is left"
if [ "$output" = picture.dxf ] && [ -e picture.dxf ]; then
  [ "$(tail -c 16 picture.dxf | tr -d '\r')" = $'ENDSEC\n0\nEOF' ] || fail "the DXF does not end as DXF does"
  if grep -a -q -i -x -E '[-+]?(nan|inf)[a-z]*' <(tr -d '\r' < picture.dxf); then
    fail "the DXF holds nan or inf"
  fi
elif [ "$output" = picture.dxf ]; then
  [ "$status" = 0 ] && fail "no DXF although the exit status is 0"
elif [ -e picture.svg ]; then
  xmllint --noout picture.svg 2>&1 | head -c 1000 | grep . && fail "the picture is not well-formed XML"
  if grep -a -q -i -E '[^a-z](nan|inf)[^a-z]' picture.svg; then
    fail "the picture holds nan or inf:"
    grep -a -i -o -m3 -E '.{0,40}[^a-z](nan|inf)[^a-z].{0,40}' picture.svg
  fi
else
  [ "$status" = 0 ] && fail "no picture although the exit status is 0"
fi
exit $failed
