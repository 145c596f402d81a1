#!/usr/bin/env bash
# The preview program end to end: one run through each tool on a described
# selection, its picture checked by xmllint, rsvg-convert and its pixels;
# then the messages and exit statuses of problems and of wrong arguments.
#
#   check_runs.sh CADPREVIEW TOOLS_BUILD_DIR WORK_DIR
set -u
preview=$1
tools=$2
work=$3
source "$(dirname "$0")/picture_lib.sh"
rm -rf "$work" && mkdir -p "$work"

run() { picture_by "$1" run "${@:2}"; }
expect_status() { [ "$status" -eq "$2" ] || fail "$1: exit status $status, expected $2: $(cat "$work/$1.err" 2>/dev/null)"; }

box="0 0 100 0"
run kessra --point 0,0 --point 100,0 "$tools/kessra/kessra" /D4
expect_status kessra 0
at kessra 50 0 inked
at kessra 37.5 0 blank   # only the points, no line
grep -q '割付寸法　25' "$work/kessra.svg" || fail "kessra: no caption"

box="0 0 10 10"
run madrel --point 0,0 --point 10,0 --point 5,10 "$tools/madrel/madrel" /4
expect_status madrel 0
at madrel 5 5 inked      # the third of four segments
at madrel 5 8.75 blank   # equal steps stop short of P3

run fendra --scale 1 --point 0,0 --point 0,100 "$tools/fendra/fendra" /90 /10
expect_status fendra 0
grep -q '<line ' "$work/fendra.svg" || fail "fendra: no lines"

run lumo --point 0,0 --point 100,0 "$tools/lumo/lumo" /3..3..2
expect_status lumo 0
grep -q '巾　3.000000 , 3.000000' "$work/lumo.svg" || fail "lumo: no caption"

# the tool's own message, in the picture too; its exit status makes ours 1
run lumo-no-option --point 0,0 "$tools/lumo/lumo"
expect_status lumo-no-option 1
grep -q '^Lumo: オプションが？$' "$work/lumo-no-option.err" || fail "lumo-no-option: $(cat "$work/lumo-no-option.err")"
grep -q 'Lumo: オプションが？' "$work/lumo-no-option.svg" || fail "lumo-no-option: message not in the picture"

# a selection file as the host writes it; --work keeps both files
printf 'hp1- 0 0\r\nhp2- 10 0\r\nhp3- 10 10\r\nbroken line\r\nhp4- x 1\r\n' > "$work/temp.txt"
run given --selection "$work/temp.txt" --work "$work/folder" "$tools/lumo/lumo" /1,1
expect_status given 1
grep -q 'temp.txt line 5: "x" is not a number; skipped' "$work/given.err" || fail "given: $(cat "$work/given.err")"
cmp -s "$work/temp.txt" "$work/folder/temp.txt" || fail "given: temp.txt not passed unchanged"
[ -s "$work/folder/jwc_temp.txt" ] || fail "given: no jwc_temp.txt left in the work folder"

# --work without a selection: the folder's own temp.txt, an old result replaced
printf 'hp1- 0 0\r\nhp2- 10 0\r\n' > "$work/folder/temp.txt"
printf 'old result\r\n' > "$work/folder/jwc_temp.txt"
run own --work "$work/folder" "$tools/lumo/lumo" /1,1
expect_status own 0
grep -q 'hp2-' "$work/own.svg" || fail "own: the folder's temp.txt is not drawn"

# problems with files: status 1 and a message naming the file
check_problem() {
  local name=$1 expected=$2
  shift 2
  "$preview" "$@" > "$work/$name.out" 2> "$work/$name.err"
  status=$?
  expect_status "$name" 1
  grep -qF "$expected" "$work/$name.err" || fail "$name: message \"$expected\" missing: $(cat "$work/$name.err")"
}
check_problem no-selection "cannot read the selection file $work/none.txt" run --selection "$work/none.txt" "$tools/lumo/lumo" /1,1
check_problem no-program "no program $work/nothing: looked for $work/nothing" run "$work/nothing" /1
# a tool named alone is looked for beside the preview, and the message says where
check_problem no-tool "no program nosuchtool: looked for $(cd "$(dirname "$preview")" && pwd)/nosuchtool" \
  run nosuchtool /1
check_problem no-result "cannot read the result file $work/none.txt" draw "$work/none.txt"
check_problem folder-result "cannot read the result file $work" draw "$work"
check_problem unwritable "cannot write the picture $work/no/such/folder.svg" draw --out "$work/no/such/folder.svg" "$work/temp.txt"
# a picture that cannot be written to standard output is not reported as drawn
"$preview" draw "$work/temp.txt" > /dev/full 2> "$work/full-output.err"
status=$?
expect_status full-output 1
grep -q 'cannot write the picture to standard output' "$work/full-output.err" || fail "full-output: $(cat "$work/full-output.err")"
# a picture that cannot be written whole (beyond the file-size limit) is
# reported, and none cut short is left
for i in $(seq 200); do printf ' 0 %d 100 %d\r\n' "$i" "$i"; done > "$work/many.txt"
(ulimit -f 1; "$preview" draw --out "$work/limited.svg" "$work/many.txt") > /dev/null 2> "$work/limited.err"
status=$?
expect_status limited 1
grep -q "cannot write the picture $work/limited.svg" "$work/limited.err" || fail "limited: $(cat "$work/limited.err")"
[ -s "$work/limited.svg" ] && fail "limited: a picture cut short was left ($(wc -c < "$work/limited.svg") bytes)"
mkdir -p "$work/stuck/jwc_temp.txt/inside"  # an old result that cannot be removed
check_problem old-result-stays "cannot remove the old $work/stuck/jwc_temp.txt" run --point 0,0 --work "$work/stuck" "$tools/lumo/lumo" /1,1

# a selection from a DXF drawing, the result written as DXF
dxf_drawing=$'0\r\nSECTION\r\n2\r\nENTITIES\r\n0\r\nPOINT\r\n8\r\npoints\r\n10\r\n0\r\n20\r\n0\r\n'
dxf_drawing+=$'0\r\nLINE\r\n8\r\nroad\r\n10\r\n0\r\n20\r\n0\r\n11\r\n100\r\n21\r\n0\r\n0\r\nTEXT\r\n1\r\nx\r\n0\r\nENDSEC\r\n0\r\nEOF\r\n'
printf '%s' "$dxf_drawing" > "$work/road.dxf"
"$preview" run --dxf "$work/road.dxf" --layer ROAD --point-layer points --out "$work/road-ticks.dxf" \
  "$tools/kessra/kessra" /D4 2> "$work/road.err"
status=$?
expect_status road 0
grep -qx "cadpreview: $work/road.dxf: skipped 1 TEXT" "$work/road.err" || fail "road: $(cat "$work/road.err")"
grep -q $'^kessra\r$' "$work/road-ticks.dxf" || fail "road: no layer kessra in the DXF"
check_problem dxf-no-layer "$work/road.dxf: no entity the tools can take on a layer \"walls\"" \
  run --dxf "$work/road.dxf" --layer walls "$tools/kessra/kessra" /D4
printf 'AutoCAD Binary DXF\r\n\x1a\0' > "$work/binary.dxf"
check_problem dxf-binary "$work/binary.dxf: a binary DXF file: save the drawing as an ASCII DXF" \
  run --dxf "$work/binary.dxf" "$tools/kessra/kessra" /D4
check_problem dxf-missing "cannot read the DXF file $work/none.dxf" run --dxf "$work/none.dxf" "$tools/kessra/kessra" /D4
# a drawing whose points and lines lie at -0.0 gives every tool what the
# same drawing at 0 gives it (Lumo reads a zero written other than "0" as the
# marker of no value)
dxf_entity() {  # dxf_entity KIND LAYER NUMBER... (x, y, then the end's x, y)
  local codes=(10 20 11 21) i=0
  printf '0\r\n%s\r\n8\r\n%s\r\n' "$1" "$2"
  for number in "${@:3}"; do printf '%s\r\n%s\r\n' "${codes[i++]}" "$number"; done
}
{
  printf '0\r\nSECTION\r\n2\r\nENTITIES\r\n'
  dxf_entity POINT start -0.0 -0.0
  dxf_entity LINE road -0.0 -0.0 1000 -0.0
  dxf_entity LINE road 1000 -0.0 1000 1000
  dxf_entity POINT corners -0.0 -0.0
  dxf_entity POINT corners 1000 -0.0
  dxf_entity POINT corners -0.0 1000
  printf '0\r\nENDSEC\r\n0\r\nEOF\r\n'
} > "$work/minus-zero.dxf"
sed 's/^-0\.0\r$/0\r/' "$work/minus-zero.dxf" > "$work/zero.dxf"
grep -q -- '-0.0' "$work/zero.dxf" && fail "zero.dxf: -0.0 left"
for run in "kessra --layer road --point-layer start : /D4" "madrel --point-layer corners : /4" \
           "fendra --point-layer corners : /30 /5" "lumo --point-layer corners : /150..100..1"; do
  read -r tool layers <<< "${run%% : *}"
  read -r -a tool_options <<< "${run#* : }"
  for drawing in minus-zero zero; do
    # shellcheck disable=SC2086
    "$preview" run --dxf "$work/$drawing.dxf" $layers --work "$work/$drawing-$tool" "$tools/$tool/$tool" \
      "${tool_options[@]}" > /dev/null 2> "$work/$drawing-$tool.err" ||
      fail "$drawing through $tool: exit status $?: $(cat "$work/$drawing-$tool.err")"
  done
  cmp -s "$work/minus-zero-$tool/temp.txt" "$work/zero-$tool/temp.txt" ||
    fail "$tool: -0.0 gives another selection: $(grep -a -- '-0' "$work/minus-zero-$tool/temp.txt")"
  cmp -s "$work/minus-zero-$tool/jwc_temp.txt" "$work/zero-$tool/jwc_temp.txt" ||
    fail "$tool: -0.0 gives another result than 0"
done

# a point layer of lines only gives no picked point: no tool is run
for tool in kessra madrel fendra lumo; do
  check_problem "road-points-$tool" \
    "$work/minus-zero.dxf: the point layer \"road\" holds no point or polyline vertex; nothing was run" \
    run --dxf "$work/minus-zero.dxf" --point-layer road --work "$work/road-points-$tool" "$tools/$tool/$tool" /1
  grep -qx "cadpreview: $work/minus-zero.dxf: skipped 2 LINE (on the point layer)" "$work/road-points-$tool.err" ||
    fail "road-points-$tool: the lines are not named: $(cat "$work/road-points-$tool.err")"
  [ -e "$work/road-points-$tool/temp.txt" ] && fail "road-points-$tool: $tool was given a selection"
done

# Lumo's band along a polyline that turns straight back on itself: its
# corner there lies near 2e18. The picture leaves out the segments that
# reach it and names each; the DXF holds every segment; neither is a failure.
run turn-back --point 0,0 --point 300,100 --point 0,0 --work "$work/turn-back" "$tools/lumo/lumo" /150..100..1
expect_status turn-back 0
tr -d '\r' < "$work/turn-back/jwc_temp.txt" > "$work/turn-back.result"
segments=$(awk '$1 ~ /^-?[0-9]/ { n++ } END { print n + 0 }' "$work/turn-back.result")
far=$(awk '$1 ~ /^-?[0-9]/ { for (i = 1; i <= 4; i++) if ($i > 1e12 || $i < -1e12) { print NR; next } }' \
  "$work/turn-back.result")
[ -n "$far" ] || fail "turn-back: Lumo wrote no number beyond 1e12: $(cat "$work/turn-back.result")"
named=$(sed -n 's/^cadpreview: jwc_temp.txt line \([0-9]*\): the number [-+.e0-9]* is larger than 1e12 in size; the figure is left out of the picture$/\1/p' \
  "$work/turn-back.err")
[ "$named" = "$far" ] || fail "turn-back: lines named $(echo $named), expected $(echo $far): $(cat "$work/turn-back.err")"
drawn=$(grep -c '^<line ' "$work/turn-back.svg")
[ "$drawn" -eq $((segments - $(echo "$far" | wc -l))) ] ||
  fail "turn-back: $drawn segments in the picture of $segments, $(echo "$far" | wc -l) of them beyond 1e12"
"$preview" run --point 0,0 --point 300,100 --point 0,0 --out "$work/turn-back.dxf" "$tools/lumo/lumo" /150..100..1 \
  2> "$work/turn-back-dxf.err"
status=$?
expect_status turn-back-dxf 0
grep -q 'larger than 1e12' "$work/turn-back-dxf.err" && fail "turn-back-dxf: a figure named as left out of the DXF"
written=$(tr -d '\r' < "$work/turn-back.dxf" | awk 'p2 == "LINE" && p1 == "8" && $0 == "lumo" { n++ } { p2 = p1; p1 = $0 }
                                                 END { print n + 0 }')
[ "$written" -eq "$segments" ] || fail "turn-back-dxf: $written of Lumo's $segments segments in the DXF"

# a DXF that cannot be written whole (beyond the file-size limit) leaves
# the file empty: no earlier drawing passes for this one, and no part of the
# new one is left
cp "$work/road-ticks.dxf" "$work/kept.dxf"
(ulimit -f 1; "$preview" draw --out "$work/kept.dxf" "$work/many.txt" > /dev/null 2> "$work/kept.err")
status=$?
expect_status kept 1
grep -q "cannot write the picture $work/kept.dxf" "$work/kept.err" || fail "kept: $(cat "$work/kept.err")"
[ -e "$work/kept.dxf" ] && [ ! -s "$work/kept.dxf" ] || fail "kept: the DXF is not left empty"
compgen -G "$work/kept.dxf.~*.tmp" > /dev/null && fail "kept: a partial DXF is left"

# wrong arguments: status 2, a hint, nothing on standard output
for arguments in "" "paint" "run" "run --point 1 x" "draw a b" "draw --colour red a" "run --layer a kessra" \
                 "run --dxf a --selection b kessra" "draw --dxf a b"; do
  # shellcheck disable=SC2086
  "$preview" $arguments > "$work/usage.out" 2> "$work/usage.err"
  status=$?
  [ "$status" -eq 2 ] || fail "\"$arguments\": exit status $status, expected 2"
  grep -q 'cadpreview --help' "$work/usage.err" || fail "\"$arguments\": no hint"
  [ -s "$work/usage.out" ] && fail "\"$arguments\": wrote to standard output"
done
"$preview" --help > "$work/help.out" || fail "--help: exit status $?"
grep -q '^Usage:' "$work/help.out" || fail "--help: no usage"

# The language: Japanese where the first of LC_ALL, LC_MESSAGES and LANG that
# is set says so, else English; in every case the same picture and DXF bytes.
in_language() {  # in_language LC_ALL LC_MESSAGES LANG COMMAND...
  env -u LC_ALL -u LC_MESSAGES -u LANG ${1:+LC_ALL=$1} ${2:+LC_MESSAGES=$2} ${3:+LANG=$3} "${@:4}"
}
readonly kJapaneseLine='temp.txt 5 行目: 「x」は数ではありません。この行は飛ばします'
readonly kEnglishLine='temp.txt line 5: "x" is not a number; skipped'
for locale in "ja_JP.UTF-8 - - ja" "- ja_JP.UTF-8 en_US.UTF-8 ja" "- - ja_JP.UTF-8 ja" "C ja_JP.UTF-8 ja_JP.UTF-8 en" \
              "- - en_US.UTF-8 en" "- - - en"; do
  read -r all messages lang expected <<< "$locale"
  [ "$all" = - ] && all=""
  [ "$messages" = - ] && messages=""
  [ "$lang" = - ] && lang=""
  name="language-${expected}-${all:-x}-${messages:-x}-${lang:-x}"
  in_language "$all" "$messages" "$lang" "$preview" draw --selection "$work/temp.txt" --out "$work/$name.svg" \
    "$work/temp.txt" 2> "$work/$name.err"
  if [ "$expected" = ja ]; then
    grep -qF "cadpreview: $work/$kJapaneseLine" "$work/$name.err" || fail "$name: $(cat "$work/$name.err")"
  else
    grep -qF "cadpreview: $work/$kEnglishLine" "$work/$name.err" || fail "$name: $(cat "$work/$name.err")"
  fi
  # the picture holds the English line whatever the language
  cmp -s "$work/language-ja-ja_JP.UTF-8-x-x.svg" "$work/$name.svg" || fail "$name: the picture differs"
done
grep -qF 'temp.txt line 5: &quot;x&quot; is not a number; skipped' "$work/language-ja-ja_JP.UTF-8-x-x.svg" ||
  fail "the picture's message is not in English"

# a run's messages in Japanese, the tool's own as it wrote them; its DXF and
# picture the same bytes as in English
for language in en_US.UTF-8 ja_JP.UTF-8; do
  in_language "$language" "" "" "$preview" run --point 0,0 --out "$work/run-$language.svg" "$tools/lumo/lumo" \
    2> "$work/run-$language.err"
  in_language "$language" "" "" "$preview" run --dxf "$work/road.dxf" --layer road --out "$work/run-$language.dxf" \
    "$tools/kessra/kessra" /D4 2> "$work/run-dxf-$language.err"
done
grep -qx 'Lumo: オプションが？' "$work/run-ja_JP.UTF-8.err" || fail "run in Japanese: $(cat "$work/run-ja_JP.UTF-8.err")"
grep -qx '（lumo は終了コード 1 で終わりました）' "$work/run-ja_JP.UTF-8.err" ||
  fail "run in Japanese: $(cat "$work/run-ja_JP.UTF-8.err")"
grep -qx "cadpreview: $work/road.dxf: TEXT を 1 個読み飛ばしました" "$work/run-dxf-ja_JP.UTF-8.err" ||
  fail "DXF run in Japanese: $(cat "$work/run-dxf-ja_JP.UTF-8.err")"
cmp -s "$work/run-en_US.UTF-8.svg" "$work/run-ja_JP.UTF-8.svg" || fail "a run's picture differs between languages"
cmp -s "$work/run-en_US.UTF-8.dxf" "$work/run-ja_JP.UTF-8.dxf" || fail "a run's DXF differs between languages"

# usage and help in Japanese
in_language ja_JP.UTF-8 "" "" "$preview" paint > /dev/null 2> "$work/usage-ja.err"
[ "$(cat "$work/usage-ja.err")" = $'cadpreview: 「paint」というコマンドはありません\n（使い方は cadpreview --help で表示します）' ] ||
  fail "usage in Japanese: $(cat "$work/usage-ja.err")"
in_language ja_JP.UTF-8 "" "" "$preview" --help > "$work/help-ja.out" || fail "--help in Japanese: exit status $?"
grep -q '^使い方:' "$work/help-ja.out" || fail "--help in Japanese: $(head -n 2 "$work/help-ja.out")"

exit $failed
