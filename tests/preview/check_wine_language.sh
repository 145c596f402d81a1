#!/usr/bin/env bash
# CadPreview.exe under Wine as a user meets it: beside the tools, started by
# its full path from a drawing's folder, the tool named as the user types
# it; its messages in Japanese where Windows speaks Japanese (Wine in the
# locale ja_JP.UTF-8, code page 932) and in English where it speaks English
# (en_US.UTF-8, code page 1252), the pictures the same bytes in both; and
# the menu checker on a settings file saved in UTF-8.
#
#   check_wine_language.sh SESSION_DIR CADPREVIEW.exe MADREL.exe WORK_DIR
set -u
session=$1
preview=$2
madrel=$3
work=$4
source "$(dirname "$0")/../test_lib.sh"
source "$session/env"
rm -rf "$work" && mkdir -p "$work/tools" "$work/drawing" || exit 1

# The tools' folder as the zip lays it out, and a drawing's folder elsewhere.
cp "$preview" "$work/tools/CadPreview.exe" && cp "$madrel" "$work/tools/Madrel.exe" || exit 1
cd "$work/drawing" || exit 1
tools_windows=$(LANG=$WINE_LOCALE LC_ALL=$WINE_LOCALE winepath -w "$work/tools")

# cadpreview LOCALE NAME ARGUMENT...: CadPreview.exe run in Wine's LOCALE,
# its picture or messages to NAME.out and NAME.err (UTF-8, CR LF), its exit
# status to $status.
cadpreview() {
  local locale=$1 name=$2
  shift 2
  LANG=$locale LC_ALL=$locale wine "$work/tools/CadPreview.exe" "$@" > "$name.out" 2> "$name.err" < /dev/null
  status=$?
  tr -d '\r' < "$name.err" > "$name.txt"
}

# Madrel by the names a user types, in a Japanese code page: each finds
# Madrel.exe beside CadPreview.exe and draws its 12 segments.
# (The pictures are numbered: Windows takes roof-madrel.svg and
# roof-Madrel.svg for one file.)
number=0
for tool in madrel Madrel Madrel.exe; do
  number=$((number + 1))
  cadpreview "$WINE_LOCALE" "roof-$number" run --point 0,0 --point 6000,0 --point 2000,4000 --out "roof-$number.svg" \
    "$tool" /12
  [ "$status" -eq 0 ] || fail "$tool: exit status $status: $(cat "roof-$number.txt")"
  lines=$(grep -c '^<line ' "roof-$number.svg" 2> /dev/null)
  [ "$lines" = 12 ] || fail "$tool: $lines segments in the picture, expected Madrel's 12"
done

# A tool that is not there: where it was looked for, in each language.
cadpreview "$WINE_LOCALE" missing-ja run --point 0,0 nosuchtool /12
[ "$status" -eq 1 ] || fail "nosuchtool: exit status $status, expected 1"
grep -qxF "cadpreview: プログラム nosuchtool が見つかりません（$tools_windows\\nosuchtool.exe を探しました）" missing-ja.txt ||
  fail "nosuchtool in Japanese: $(cat missing-ja.txt)"
cadpreview en_US.UTF-8 missing-en run --point 0,0 nosuchtool /12
grep -qxF "cadpreview: no program nosuchtool: looked for $tools_windows\\nosuchtool.exe" missing-en.txt ||
  fail "nosuchtool in English: $(cat missing-en.txt)"

# A result with an unreadable line: the message in each language, the
# picture the same bytes (its messages in English).
printf ' 0 0 100 100\r\n 0 0 100 x\r\n' > jwc_temp.txt
for locale in "$WINE_LOCALE" en_US.UTF-8; do
  cadpreview "$locale" "draw-$locale" draw --out "draw-$locale.svg" jwc_temp.txt
  [ "$status" -eq 1 ] || fail "draw in $locale: exit status $status, expected 1"
done
grep -qxF 'cadpreview: jwc_temp.txt 2 行目: 「x」は数ではありません。この行は飛ばします' "draw-$WINE_LOCALE.txt" ||
  fail "draw in Japanese: $(cat "draw-$WINE_LOCALE.txt")"
grep -qxF 'cadpreview: jwc_temp.txt line 2: "x" is not a number; skipped' draw-en_US.UTF-8.txt ||
  fail "draw in English: $(cat draw-en_US.UTF-8.txt)"
cmp -s "draw-$WINE_LOCALE.svg" draw-en_US.UTF-8.svg || fail "the picture differs between Japanese and English"

# The help in each language.
cadpreview "$WINE_LOCALE" help-ja --help
head -n 1 help-ja.out | tr -d '\r' | grep -qx '使い方:' || fail "--help in Japanese: $(head -n 2 help-ja.out)"
cadpreview en_US.UTF-8 help-en --help
head -n 1 help-en.out | tr -d '\r' | grep -qx 'Usage:' || fail "--help in English: $(head -n 2 help-en.out)"

# A menu settings file saved in UTF-8 (as Notepad saves it by default): one
# finding, with what to do, instead of an unknown key on every line.
printf '%s\r\n' 'ダイヤログの名称 作図' 'タブの名称0 線' 'ボタン番号 1' '画像 line.bmp' > menu.txt
cadpreview "$WINE_LOCALE" menu-ja menu --out menu.svg menu.txt
[ "$status" -eq 1 ] || fail "UTF-8 menu: exit status $status, expected 1"
[ "$(wc -l < menu-ja.txt)" -eq 1 ] && grep -q '^cadpreview: menu.txt: UTF-8 で保存されています。' menu-ja.txt ||
  fail "UTF-8 menu in Japanese: $(cat menu-ja.txt)"
cadpreview en_US.UTF-8 menu-en menu --out menu.svg menu.txt
grep -q '^cadpreview: menu.txt: the file is saved in UTF-8' menu-en.txt || fail "UTF-8 menu in English: $(cat menu-en.txt)"
exit $failed
