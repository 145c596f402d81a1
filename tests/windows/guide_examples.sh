#!/usr/bin/env bash
# Every example of a guide's user part, run as written under Wine, as the
# user would: the zip unpacked where the guide puts it (C:\CadTools), each
# command typed in its prompt's folder in a command prompt of code page 932,
# and what the console then shows compared, line by line, with the lines
# the guide shows under the command. The examples are found by rule
# (tests/guides/guide_examples.py explains it) and run in the guide's order,
# so each sees what the ones before it left, as the user following the
# guide would. A command that starts Tabbo.exe opens the menu; the line
# "→ ..." under it names the tab and the button the user double-clicks, in
# that order, in 「」 or "" quotes.
#
#   guide_examples.sh SESSION_DIR GUIDE PACKAGE.zip FOLDER CONSOLE_READER.exe PROBE.exe SCRATCH_DIR
#
# GUIDE is a README*.md or the name of a guide in the package (README.ja.txt),
# which is read from the unpacked package. FOLDER is the package's folder,
# unpacked into C:\. A guide written in English (no ".ja." in its name) runs
# with Windows' display language English, the others Japanese; both with
# code page 932, the code page of the Windows the host runs on.
set -u
session=$1
guide_name=$2
package=$(realpath "$3")
folder=$4
console_reader=$(realpath "$5")
probe=$(realpath "$6")
scratch=$7
here=$(cd "$(dirname "$0")" && pwd)
source "$session/env"
source "$here/../test_lib.sh"
source "$here/message_boxes.sh"
source "$here/tabbo/menu_driver.sh"

readonly kWaitLimit=30
readonly kStep='C:\guide-example.bat'
readonly kScreen='C:\guide-example.txt'
caption=Tabbo
wine_locale=$WINE_LOCALE

rm -rf "$scratch" && mkdir -p "$scratch" || exit 1
drive_c=$WINEPREFIX/drive_c
rm -rf "${drive_c:?}/$folder"
(cd "$drive_c" && cmake -E tar xf "$package") || give_up "cannot unpack $package into C:\\"

guide=$guide_name
[[ "$guide_name" == */* ]] || guide=$drive_c/$folder/$guide_name
[ -f "$guide" ] || give_up "no guide $guide"
guide_name=${guide_name##*/}
messages_locale=$wine_locale
[[ "$guide_name" == *.ja.* ]] || messages_locale=en_US.UTF-8

# in_wine COMMAND...: in code page 932, with the guide's display language.
in_wine() { LANG=$wine_locale LC_ALL= LC_CTYPE=$wine_locale LC_MESSAGES=$messages_locale WINEDEBUG=-all "$@"; }

# unix_path WINDOWS_PATH
unix_path() { in_wine winepath -u "$1" 2> /dev/null; }

# console_text FOLDER COMMAND: the command typed in FOLDER; what the console
# then shows, without trailing blank lines, into $scratch/actual.
console_text() {
  printf '@echo off\r\ncd /d %s\r\n%s\r\n' "$1" "$2" | iconv -f UTF-8 -t CP932 > "$drive_c/guide-example.bat" ||
    { fail "the command cannot be written in code page 932: $2"; return 1; }
  rm -f "$drive_c/guide-example.txt"
  in_wine timeout 120 wine "$console_reader" "$kScreen" 'C:\windows\system32\cmd.exe' /c "$kStep" \
    > /dev/null 2>&1 < /dev/null
  [ -f "$drive_c/guide-example.txt" ] || { fail "no console text (a message box left open?)"; return 1; }
  sed -e :a -e '/^\n*$/{$d;N;ba' -e '}' "$drive_c/guide-example.txt" > "$scratch/actual"
}

# menu_title MENU: the window title the settings file gives.
menu_title() { iconv -f CP932 -t UTF-8 "$1" | tr -d '\r' | awk '$1 == "ダイヤログの名称" { title = $2 } END { print title }'; }

# button_of MENU TAB_NAME CAPTION: the number of the button of that caption
# on the tab of that name.
button_of() {
  iconv -f CP932 -t UTF-8 "$1" | tr -d '\r' | awk -v tab_name="$2" -v caption="$3" '
    $1 ~ /^タブの名称[0-4]$/ && $2 == tab_name { tab = substr($1, length($1)) }
    $1 == "ボタン番号" { number = $2 }
    $1 == "文字" && $2 == caption { found[number] = 1 }
    END { for (n in found) if (tab != "" && int(n / 10) == tab) print n }'
}

# tabbo FOLDER ARGUMENTS ACTION: Tabbo.exe started in FOLDER on the menu, and
# the action done in its window; it must end by it.
tabbo() {
  local names number menu work_folder
  work_folder=$(unix_path "$1") || { fail "no folder $1"; return 1; }
  menu=$work_folder/${2%% *}
  mapfile -t names < <(grep -o '[「"][^」"]*[」"]' <<< "$3" | sed 's/^.//; s/.$//')
  [ ${#names[@]} -eq 2 ] || { fail "the action names no tab and button in quotes: $3"; return 1; }
  number=$(button_of "$menu" "${names[0]}" "${names[1]}")
  [ -n "$number" ] || { fail "no button \"${names[1]}\" on the tab \"${names[0]}\" of $menu"; return 1; }
  # What menu_driver.sh drives: Tabbo.exe in the folder `work`.
  work=$work_folder
  tabbo=$work/Tabbo.exe
  kTitle=$(menu_title "$menu")
  start_menu ${2} && wait_menu && { ((number / 10 == 0)) || click_tab $((number / 10)); } &&
    double_click_button $((number % 10)) && wait_exit
  local status=$?
  stop_menu
  rm -f "$work/.stdout" "$work/.trace"
  : > "$scratch/actual"
  return $status
}

# file_text FOLDER FILE: the text of FILE (a path from FOLDER) as a console
# of code page 932 shows it, into $scratch/actual. Wine's "type" turns each
# 512 bytes it reads into characters on their own, and so garbles a
# two-byte character across their boundary, which Windows' console keeps
# whole; the text the guide shows is compared with the file's own.
file_text() {
  local path
  path=$(unix_path "$1\\$2") && [ -f "$path" ] || { fail "no file $2 in $1"; return 1; }
  iconv -f CP932 -t UTF-8 "$path" | tr -d '\r' | sed -e 's/ *$//' -e :a -e '/^\n*$/{$d;N;ba' -e '}' \
    > "$scratch/actual"
}

# run_example LINE FOLDER COMMAND: runs it and compares what it shows with
# $scratch/expected.
run_example() {
  local line=$1 folder=$2 command=$3 program=${3%% *}
  if [[ "${program,,}" =~ ^tabbo(\.exe)?$ ]]; then
    [ ${#actions[@]} -eq 1 ] || { fail "$guide_name line $line: $command needs one line \"→ ...\" (the user's action)"; return; }
    tabbo "$folder" "${command#* }" "${actions[0]}" || { fail "$guide_name line $line: $command"; return; }
  else
    [ ${#actions[@]} -eq 0 ] || { fail "$guide_name line $line: an action under a command that opens no window"; return; }
    console_text "$folder" "$command" || { fail "$guide_name line $line: $command"; return; }
    if [[ "$command" =~ ^[Tt][Yy][Pp][Ee]\ +([^ ]+)$ ]]; then
      file_text "$folder" "${BASH_REMATCH[1]}" || { fail "$guide_name line $line: $command"; return; }
    fi
  fi
  if cmp -s "$scratch/expected" "$scratch/actual"; then
    echo "ok   $guide_name line $line: $folder>$command"
  else
    fail "$guide_name line $line: $folder>$command shows (the guide's lines, then the console's):"
    diff "$scratch/expected" "$scratch/actual"
  fi
}

python3 "$here/../guides/guide_examples.py" list "$guide" > "$scratch/examples" || give_up "cannot read $guide"
count=0
pending=
actions=()
flush() {
  [ -n "$pending" ] || return 0
  IFS=$'\t' read -r line folder command <<< "$pending"
  run_example "$line" "$folder" "$command"
  count=$((count + 1))
  pending=
  actions=()
  : > "$scratch/expected"
}
: > "$scratch/expected"
while IFS=$'\t' read -r kind rest; do
  case $kind in
    COMMAND) flush; pending=$rest ;;
    OUTPUT) printf '%s\n' "$rest" >> "$scratch/expected" ;;
    ACTION) actions+=("$rest") ;;
  esac
done < "$scratch/examples"
flush
[ "$count" -gt 0 ] || fail "$guide_name shows no example"
echo "$count examples of $guide_name run"
exit $failed
