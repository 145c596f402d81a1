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
#            the package's menu.bat, run by Wine's cmd by its full path in
#            a drawing's folder (not the package's), opens the packed menu;
#            a double click on the button leaves Zep0.bat in that folder,
#            naming the button's command file; then that command file, run
#            the same way from a folder that holds the sample selection for
#            the command's tool and options (SAMPLES_DIR/<tool>/**/args equal
#            to them) as temp.txt, must leave the same jwc_temp.txt, byte for
#            byte, as the Linux tool of NATIVE_BUILD_DIR (build it first)
#            gives for that selection and those options. A picture of the
#            menu is kept as ARTIFACTS_DIR/sample-menu.png (the README's
#            docs/tabbo-menu.png is one).
#   pictures the menu opened by menu.bat from a drawing's folder shows no
#            message box and, on every tab, each button's picture pixel for
#            pixel as its file beside the menu; a double click writes
#            Zep0.bat in the drawing's folder and none in the package's.
#   message  CadPreview.exe from the package, run from a drawing's folder
#            on Lumo with an option it refuses (/3), in Japanese and in
#            English: Lumo's box is dismissed, and CadPreview tells Lumo's
#            message, "Lumo: オプションが？", on the line above its exit line
#            and in the picture.
#
# PROBE.exe is window_probe.exe of tests/windows/tabbo/.
set -u
if [ "${1:-}" = --list ]; then
  printf '%s\n' checked "buttons native" pictures message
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
trap 'close_menu; stop_menu; rm -rf "$scratch"' EXIT
(cd "$scratch" && cmake -E tar xf "$package") || give_up "cannot unpack $package"
work=$scratch/$folder  # Tabbo runs in the menu's folder
tabbo=$work/Tabbo.exe
mkdir -p "$artifacts"

in_wine() { LANG=$wine_locale LC_ALL=$wine_locale WINEDEBUG=-all "$@"; }

# windows_path PATH: the Windows form of a path of the package.
windows_path() { in_wine winepath -w "$1" 2> /dev/null; }

# start_menu_as_host DRAWING_DIR: the package's menu.bat, run by Wine's cmd
# by its full path in DRAWING_DIR, as the host runs it; the menu's message
# box trace goes to DRAWING_DIR/.trace (menu_pid is cmd's, which waits for
# the menu).
start_menu_as_host() {
  local bat
  bat=$(windows_path "$work/menu.bat") || { fail "no Windows path of menu.bat"; return 1; }
  wait_windows_gone
  (cd "$1" && WINEDEBUG=-all,trace+msgbox LANG=$wine_locale LC_ALL=$wine_locale \
    exec wine cmd /c "$bat" > "$1/.stdout" 2> "$1/.trace" < /dev/null) &
  menu_pid=$!
  boxes=0
}

# close_menu: a menu left open by a failed check is closed by Escape (its
# cancel), since killing cmd leaves the menu running.
close_menu() {
  local window
  window=$(xdotool search --onlyvisible --name "^${kTitle}\$" 2> /dev/null | head -n 1)
  [ -n "$window" ] && xdotool windowfocus "$window" key Escape > /dev/null 2>&1
  return 0
}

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

# launched_command FOLDER: the command text FOLDER/Zep0.bat names, in UTF-8;
# fails when it names none.
launched_command() {
  iconv -f CP932 -t UTF-8 "$1/Zep0.bat" | tr -d '\r' | sed -n 's|^REM #h/||p' | grep .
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

# double_click NUMBER: opens the menu as the host does, in the empty folder
# $scratch/drawing, double-clicks button NUMBER (tab NUMBER / 10, position
# NUMBER mod 10) and waits until the menu has ended.
double_click() {
  rm -rf "$scratch/drawing" && mkdir -p "$scratch/drawing" || return
  start_menu_as_host "$scratch/drawing" && wait_menu || return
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
    named=$(launched_command "$scratch/drawing") ||
      { fail "button $number: Zep0.bat in the drawing's folder names no command"; continue; }
    [ "$named" = "$command" ] || { fail "button $number: Zep0.bat names $named, not $command"; continue; }
    expect_same_drawing "$number" "$command"
  done
}

# menu_pictures: "NUMBER PICTURE" for each button of the menu that names a
# picture, the last one named.
menu_pictures() {
  iconv -f CP932 -t UTF-8 "$work/$kMenuFile" | tr -d '\r' |
    awk '$1 == "ボタン番号" { number = $2 } $1 == "画像" { picture[number] = $2 }
         END { for (n in picture) print n, picture[n] }'
}

# expect_tab_pictures TAB: a screenshot of the menu showing tab TAB; each of
# its nine buttons must show its picture (70 x 42 at (8, 7) in the button)
# pixel for pixel as the file.
expect_tab_pictures() {
  local tab=$1 position number x y differ shot="$scratch/tab.png"
  import -window root "$shot" 2> /dev/null || { fail "no screenshot of tab $tab"; return; }
  for position in 1 2 3 4 5 6 7 8 9; do
    number=$((tab * 10 + position))
    [ -n "${pictures[$number]:-}" ] || { fail "button $number names no picture"; continue; }
    read -r x y <<< "$(button_point "$position" 8 7)"
    convert "$shot" -crop "70x42+$x+$y" +repage "$scratch/picture.png" 2> /dev/null
    differ=$(compare -metric AE "$scratch/picture.png" "$work/${pictures[$number]}" null: 2>&1)
    [ "$differ" = 0 ] || fail "button $number: $differ pixels differ from ${pictures[$number]}"
  done
}

# tab_key KEY: KEY to the menu, whose tab control has the focus once a label
# was clicked.
tab_key() {
  xdotool windowfocus "$(xdotool search --onlyvisible --name "^${kTitle}\$" | head -n 1)" key "$1"
  sleep 0.5
}

scenario_pictures() {
  local drawing=$scratch/drawing tab number picture shown named
  local -A pictures=()
  while read -r number picture; do pictures[$number]=$picture; done < <(menu_pictures)
  mkdir -p "$drawing"
  start_menu_as_host "$drawing" && wait_menu || return
  for tab in 0 1 2 3; do
    if ((tab > 0)); then click_tab "$tab" || return; fi
    expect_tab_pictures "$tab"
  done
  # The last label lies behind the tab row's arrows: the arrow keys reach it.
  tab_key Right
  expect_tab_pictures 4
  [ -z "$(find_box)" ] || fail "a message box is open over the menu"
  for tab in 3 2 1 0; do tab_key Left; done
  double_click_button 1 && wait_exit || return
  shown=$(shown_messages "$drawing/.trace")
  [ -z "$shown" ] || fail "the menu showed message boxes: $shown"
  named=$(launched_command "$drawing") || fail "no Zep0.bat naming a command in the drawing's folder"
  [ "$named" = kessra_d.bat ] || fail "Zep0.bat names $named, not button 1's kessra_d.bat"
  [ -e "$work/Zep0.bat" ] && fail "Zep0.bat written in the package's folder too"
  ((failed)) || echo "menu.bat from a drawing's folder: 45 pictures as their files, no message, Zep0.bat there"
}

# The exit line of CadPreview in each language.
declare -A kExitLine=([ja]='（lumo.exe は終了コード 1 で終わりました）' [en]='(lumo.exe ended with exit status 1)')

scenario_message() {
  local drawing=$scratch/drawing language locale pid status box give_up
  mkdir -p "$drawing"
  caption=Lumo
  for language in ja en; do
    locale=$wine_locale
    [ "$language" = en ] && locale=en_US.UTF-8
    (cd "$drawing" && LANG=$locale LC_ALL=$locale WINEDEBUG=-all \
      exec wine "$work/CadPreview.exe" run --point 0,0 --point 100,0 --out "lumo-$language.svg" lumo /3 \
      > "lumo-$language.out" 2> "lumo-$language.err" < /dev/null) &
    pid=$!
    give_up=$((SECONDS + kWaitLimit))
    box=
    while [ -z "$box" ] && kill -0 "$pid" 2> /dev/null && ((SECONDS < give_up)); do
      box=$(find_box)
      sleep 0.1
    done
    if [ -n "$box" ]; then
      dismiss "$box" > /dev/null || fail "$language: Lumo's box did not close"
    else
      fail "$language: Lumo showed no box"
    fi
    wait "$pid"
    status=$?
    [ "$status" -eq 1 ] || fail "$language: CadPreview.exe ended with $status, expected 1"
    tr -d '\r' < "$drawing/lumo-$language.err" |
      awk -v message='Lumo: オプションが？' -v exit_line="${kExitLine[$language]}" \
        'previous == message && $0 == exit_line { found = 1 } { previous = $0 } END { exit !found }' ||
      fail "$language: no Lumo's message above the exit line: $(cat "$drawing/lumo-$language.err")"
    grep -qF 'Lumo: オプションが？' "$drawing/lumo-$language.svg" ||
      fail "$language: Lumo's message is not in the picture"
  done
  ((failed)) || echo "CadPreview.exe tells Lumo's message above its exit line, in Japanese and in English"
}

function_name=scenario_$scenario
declare -F "$function_name" > /dev/null || { echo "no scenario $scenario"; exit 2; }
"$function_name"
exit $failed
