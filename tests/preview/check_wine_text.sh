#!/usr/bin/env bash
# CadPreview.exe's texts under Wine as a Japanese user meets them: redirected
# to files, the problems (standard error) and the picture (standard output)
# are UTF-8 bytes; in a console whose code page is 932, as in a Japanese
# command prompt, the problems read as the right characters
# (console_reader.exe reads the console's text back).
#
#   check_wine_text.sh SESSION_DIR CADPREVIEW.exe CONSOLE_READER.exe WORK_DIR
set -u
session=$1
preview=$2
reader=$3
work=$4
source "$session/env"
rm -rf "$work" && mkdir -p "$work" && cd "$work" || exit 1
source "$(dirname "$0")/../test_lib.sh"
in_wine() { LANG=$WINE_LOCALE LC_ALL=$WINE_LOCALE "$@"; }

# A menu with a Japanese name and title, and a line with an unknown Japanese
# key: the problem, in Japanese as Windows speaks it here, names the file as
# the user typed it.
printf '%s\r\n' 'ダイヤログの名称 色見本' '色 1 2 3' | iconv -f UTF-8 -t CP932 > 見本.txt
readonly kProblem='cadpreview: 見本.txt 2 行目: 「色」というキーはありません。この行は無視されます'

in_wine wine "$preview" menu 見本.txt > picture.svg 2> problems.txt
grep -qxF "$kProblem" <(tr -d '\r' < problems.txt) ||
  fail "standard error does not hold the problem in UTF-8: $(head -c 300 problems.txt | od -c | head -5)"
grep -qF '見本.txt: 色見本' picture.svg || fail "the picture on standard output has no title in UTF-8"
xmllint --noout picture.svg || fail "the picture on standard output is not well-formed"

in_wine wine "$reader" console.txt "$(in_wine winepath -w "$preview")" menu --out console.svg 見本.txt
status=$?
[ "$status" -eq 1 ] || fail "CadPreview.exe in a console ended with $status, expected 1 (a problem)"
grep -qF '見本.txt 2 行目: 「色」というキーはありません。' console.txt ||
  fail "the console does not show the problem right: $(head -n 3 console.txt)"
[ -s console.svg ] || fail "no picture from the run in a console"
exit $failed
