#!/usr/bin/env bash
# The sample menu as the user gets it: unpacked from the Windows package and
# used under Wine, in the session of wine_session.sh.
#
#   sample_menu.sh SESSION_DIR PACKAGE.zip FOLDER PROBE.exe NATIVE_BUILD_DIR SAMPLES_DIR ARTIFACTS_DIR SCENARIO
#   sample_menu.sh --list     the scenarios, one a line, with "native" after
#                             those that need NATIVE_BUILD_DIR
#
# Scenarios:
#   checked  CadPreview.exe from the package finds no problem in the packed
#            TabboMenu.txt, run in the menu's own folder.
#   buttons  plays the host for every button that names a command file:
#            Tabbo.exe from the package on the packed menu, a double click
#            on the button, Zep0.bat naming the button's command file; then
#            that command file, run by Wine's cmd by its full path from
#            another folder that holds the sample selection for the
#            command's tool and options (SAMPLES_DIR/<tool>/**/args equal to
#            them) as temp.txt, must leave the same jwc_temp.txt, byte for
#            byte, as the Linux tool of NATIVE_BUILD_DIR (build it first)
#            gives for that selection and those options. A picture of the
#            menu is kept as ARTIFACTS_DIR/sample-menu.png (the README's
#            docs/tabbo-menu.png is one).
#
# PROBE.exe is window_probe.exe of tests/windows/tabbo/.
set -u
if [ "${1:-}" = --list ]; then
  printf '%s\n' checked "buttons native"
  exit 0
fi
session=$1
package=$(realpath "$2")
folder=$3
probe=$(realpath "$4")
native=$(realpath "$5")
samples=$(realpath "$6")
artifacts=$7
scenario=$8
here=$(cd "$(dirname "$0")" && pwd)
source "$session/env"
source "$here/message_boxes.sh"
source "$here/tabbo/menu_driver.sh"

readonly kWaitLimit=30
readonly kMenuFile=TabboMenu.txt
readonly kTitle="作図ツール"
caption=Tabbo
wine_locale=$WINE_LOCALE
source "$here/../test_lib.sh"

scratch=$(mktemp -d)
trap 'stop_menu; rm -rf "$scratch"' EXIT
(cd "$scratch" && cmake -E tar xf "$package") || give_up "cannot unpack $package"
work=$scratch/$folder  # Tabbo runs in the menu's folder
tabbo=$work/Tabbo.exe
mkdir -p "$artifacts"

in_wine() { LANG=$wine_locale LC_ALL=$wine_locale WINEDEBUG=-all "$@"; }

scenario_checked() {
  local status
  (cd "$work" && in_wine wine CadPreview.exe menu --out "$scratch/menu.svg" "$kMenuFile") \
    > "$scratch/check.out" 2>&1 && status=0 || status=$?
  [ "$status" -eq 0 ] || fail "CadPreview.exe menu ended with $status"
  [ -s "$scratch/check.out" ] && fail "CadPreview.exe found problems: $(cat "$scratch/check.out")"
  [ -s "$scratch/menu.svg" ] || fail "CadPreview.exe drew no picture of the menu"
  ((failed)) || echo "CadPreview.exe finds no problem in the packed $kMenuFile"
}

# menu_buttons: "NUMBER COMMAND" for each button of the menu that names a
# command file, in the order of the file.
menu_buttons() {
  iconv -f CP932 -t UTF-8 "$work/$kMenuFile" | tr -d '\r' |
    awk '$1 == "ボタン番号" { number = $2 } $1 == "起動文" && $2 != "" { print number, $2 }'
}

# launched_command: the command text Zep0.bat names, in UTF-8; fails when it
# names none.
launched_command() {
  iconv -f CP932 -t UTF-8 "$work/Zep0.bat" | tr -d '\r' | sed -n 's|^REM #h/||p' | grep .
}

# tool_call COMMAND_FILE: "TOOL OPTION..." from the line of the command file
# that starts the tool ("%~dp0Tool.exe" /options), the tool in lower case.
tool_call() {
  local tool options
  read -r tool options < <(iconv -f CP932 -t UTF-8 "$work/$1" | tr -d '\r' |
    sed -n 's|^"%~dp0\([A-Za-z]*\)\.exe"\(.*\)$|\1\2|p')
  [ -n "$tool" ] && echo "${tool,,} $options"
}

# sample_for TOOL OPTION...: the sample folder of TOOL whose args are these
# options.
sample_for() {
  local tool=$1 args options
  shift
  while read -r args; do
    mapfile -t options < "$args"
    [ "${options[*]}" = "$*" ] && { dirname "$args"; return 0; }
  done < <(find "$samples/$tool" -name args | sort)
  return 1
}

# screenshot_menu: the menu's window, kept as the artifact sample-menu.png.
screenshot_menu() {
  local window geometry
  window=$(xdotool search --onlyvisible --name "^${kTitle}\$" | head -n 1)
  geometry=$(xdotool getwindowgeometry --shell "$window") || return
  eval "$geometry"
  import -window root -crop "${WIDTH}x${HEIGHT}+${X}+${Y}" +repage "$artifacts/sample-menu.png" 2> /dev/null ||
    fail "no picture of the menu"
}

# double_click NUMBER: opens the menu, double-clicks button NUMBER (tab
# NUMBER / 10, position NUMBER mod 10) and waits until the menu has ended.
double_click() {
  rm -f "$work/Zep0.bat"
  start_menu "$kMenuFile" && wait_menu || return
  if ! $pictured; then
    screenshot_menu
    pictured=true
  fi
  if (($1 / 10 > 0)); then click_tab $(($1 / 10)) || return; fi
  double_click_button $(($1 % 10))
  wait_exit
}

# run_as_host COMMAND_FILE HOST_DIR: the command file by its full Windows
# path, run by Wine's cmd in HOST_DIR; its exit status.
run_as_host() {
  local path
  path=$(in_wine winepath -w "$work/$1" 2> /dev/null)
  (cd "$2" && in_wine timeout "$kWaitLimit" wine cmd /c "$path" > "$2/.cmd.out" 2>&1 < /dev/null)
}

# expect_same_drawing NUMBER COMMAND_FILE: the command file draws, from its
# sample selection, what the Linux tool draws.
expect_same_drawing() {
  local call sample host="$scratch/host" linux="$scratch/linux" status
  read -r -a call <<< "$(tool_call "$2")"
  [ ${#call[@]} -gt 0 ] || { fail "button $1: $2 starts no tool beside it"; return; }
  sample=$(sample_for "${call[@]}") || { fail "button $1: no sample of ${call[*]}"; return; }
  [ -x "$native/${call[0]}/${call[0]}" ] || { fail "no Linux ${call[0]} in $native (build the native preset)"; return; }
  rm -rf "$host" "$linux" && mkdir -p "$host" "$linux"
  cp "$sample/temp.txt" "$host/" && cp "$sample/temp.txt" "$linux/"
  run_as_host "$2" "$host" && status=0 || status=$?
  [ "$status" -eq 0 ] || fail "button $1: $2 ended with $status: $(cat "$host/.cmd.out")"
  (cd "$linux" && "$native/${call[0]}/${call[0]}" "${call[@]:1}" > /dev/null 2>&1)
  [ -s "$host/jwc_temp.txt" ] || { fail "button $1: $2 left no jwc_temp.txt"; return; }
  cmp -s "$host/jwc_temp.txt" "$linux/jwc_temp.txt" ||
    fail "button $1: $2 on ${sample#"$samples"/} draws otherwise than the Linux ${call[0]} ${call[*]:1}"
  echo "button $1: $2 (${call[*]}) on ${sample#"$samples"/}: $(wc -c < "$host/jwc_temp.txt") bytes as on Linux"
}

scenario_buttons() {
  local buttons button number command named
  pictured=false
  rm -f "$artifacts/sample-menu.png"
  mapfile -t buttons < <(menu_buttons)
  [ ${#buttons[@]} -gt 0 ] || fail "the menu names no command file"
  for button in "${buttons[@]}"; do
    read -r number command <<< "$button"
    double_click "$number" || continue
    named=$(launched_command) || { fail "button $number: Zep0.bat names no command"; continue; }
    [ "$named" = "$command" ] || { fail "button $number: Zep0.bat names $named, not $command"; continue; }
    expect_same_drawing "$number" "$command"
  done
}

function_name=scenario_$scenario
declare -F "$function_name" > /dev/null || { echo "no scenario $scenario"; exit 2; }
"$function_name"
exit $failed
