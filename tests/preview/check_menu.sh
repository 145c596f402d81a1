#!/usr/bin/env bash
# The menu checker and preview on a settings file made of problems: each one
# is named with its line, the exit status is 1, and the sheet is still drawn
# (well-formed, drawable, the good button's color where the menu puts it).
#
#   check_menu.sh CADPREVIEW SAMPLES_DIR WORK_DIR
set -u
preview=$1
samples=$2
work=$3
source "$(dirname "$0")/picture_lib.sh"
rm -rf "$work" && mkdir -p "$work/menu"
cd "$work/menu"

cp "$samples/tabbo/divide.bmp" good.bmp
echo "not a picture" > bad.bmp
printf 'Kessra.exe /D8\r\n' > good.bat
# One problem a line, the line numbers in the comments (code page 932 file).
iconv -f UTF-8 -t CP932 > menu.txt <<'MENU'
ダイヤログの名称 問題だらけ
画像 good.bmp
タブの名称a 範囲外
ボタンの色 255 0 0
ボタン番号 1
画像 good.bmp
文字 良い
起動文 good.bat
ボタン番号 60
文字 範囲外のボタン
ボタン番号 10
文字 見えない
ボタン番号 2
画像 missing.bmp
起動文 missing.bat
ボタン番号 3
画像 bad.bmp
色 1 2 3
MENU
picture_by menu menu menu.txt
[ "$status" -eq 1 ] || fail "exit status $status, expected 1"
expect() { grep -qE "$1" "$work/menu.err" || fail "no finding like /$1/"; }
expect '^cadpreview: menu.txt line 2: .*before any .*ボタン番号'
expect '^cadpreview: menu.txt line 3: tab index 10 .*is outside 0 to 4'
expect '^cadpreview: menu.txt line 9: button number 60 is outside 0 to 49'
expect '^cadpreview: menu.txt line 11: button number 10 is position 0 of tab 1, which is never shown'
expect '^cadpreview: menu.txt line 14: picture "missing.bmp" is missing'
expect '^cadpreview: menu.txt line 15: command file "missing.bat" is missing'
expect '^cadpreview: menu.txt line 17: picture "bad.bmp" is no BMP'
expect '^cadpreview: menu.txt line 18: unknown key "色"'
expect '^cadpreview: menu.txt: "BitS0.bmp", .* is missing'
expect '^cadpreview: menu.txt: tab 0: the buttons at positions 4, .* have no picture'
grep -qE 'line (1|4|5|6|7|8|12|13|16):' "$work/menu.err" &&
  fail "a good line named: $(grep -E 'line (1|4|5|6|7|8|12|13|16):' "$work/menu.err")"
# Button 1 of tab 0: red (its color line), at the menu's own place for
# it (3, 21) in the tab, the tab drawn at (20, 76) on the sheet.
color=$(convert "$work/menu.png" -format '%[pixel:p{30,140}]' info:)
[[ "$color" == *"255,0,0"* || "$color" == red ]] || fail "button 1 is not red on the sheet: $color"
grep -q '問題だらけ' "$work/menu.svg" || fail "the title is not on the sheet"

# The same menu saved in UTF-8, as many editors save it: one finding, in
# the user's language, in place of an unknown key on every line.
iconv -f CP932 -t UTF-8 menu.txt > utf8.txt
printf '\xef\xbb\xbf' | cat - utf8.txt > utf8-mark.txt
for menu in utf8.txt utf8-mark.txt; do
  "$preview" menu --out "$work/$menu.svg" "$menu" > /dev/null 2> "$work/$menu.err"
  status=$?
  [ "$status" -eq 1 ] || fail "$menu: exit status $status, expected 1"
  [ "$(wc -l < "$work/$menu.err")" -eq 1 ] && grep -q "^cadpreview: $menu: the file is saved in UTF-8" "$work/$menu.err" ||
    fail "$menu: $(head -n 3 "$work/$menu.err")"
done
env LC_ALL=ja_JP.UTF-8 "$preview" menu --out "$work/utf8-ja.svg" utf8.txt > /dev/null 2> "$work/utf8-ja.err"
grep -q '^cadpreview: utf8.txt: UTF-8 で保存されています。' "$work/utf8-ja.err" || fail "utf8 in Japanese: $(cat "$work/utf8-ja.err")"
cmp -s "$work/utf8.txt.svg" "$work/utf8-ja.svg" || fail "the menu's sheet differs between languages"

# A key near a real one is named with it.
printf '%s\r\n' 'ダイアログの名称 近い' 'ボタン番号　1' | iconv -f UTF-8 -t CP932 > near.txt
"$preview" menu --out "$work/near.svg" near.txt > /dev/null 2> "$work/near.err"
grep -qF 'cadpreview: near.txt line 1: unknown key "ダイアログの名称", probably "ダイヤログの名称"' "$work/near.err" ||
  fail "near: $(cat "$work/near.err")"
grep -qF 'cadpreview: near.txt line 2: unknown key "ボタン番号　1": a full-width blank after "ボタン番号"' "$work/near.err" ||
  fail "near: $(cat "$work/near.err")"

# The sample menu and the template of 45 blank buttons are clean: not a
# line of findings, not even a button without a command.
for menu in TabboMenu.txt TabboTemplate.txt; do
  (cd "$samples/tabbo" && "$preview" menu --out "$work/${menu%.txt}.svg" "$menu" > /dev/null 2> "$work/sample.err") &&
    [ ! -s "$work/sample.err" ] || fail "the sample $menu has problems: $(cat "$work/sample.err")"
done

# Named by its full path from another folder (as the host starts the menu),
# its pictures are found beside it: the same buttons, and no problem but the
# command files, which are looked for in the current folder only.
mkdir -p "$work/elsewhere" && cd "$work/elsewhere" || exit 1
"$preview" menu --out "$work/elsewhere.svg" "$samples/tabbo/TabboMenu.txt" > /dev/null 2> "$work/elsewhere.err"
grep -v 'command file "[a-z_]*\.bat" is missing$' "$work/elsewhere.err" | grep . &&
  fail "the sample menu from another folder has problems beyond its command files"
cmp -s <(grep '<rect' "$work/TabboMenu.svg") <(grep '<rect' "$work/elsewhere.svg") ||
  fail "the sample menu from another folder shows other buttons than from its own"
exit $failed
