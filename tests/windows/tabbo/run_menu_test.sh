#!/usr/bin/env bash
# Runs Tabbo.exe under Wine, in the session of tests/windows/wine_session.sh,
# on the test menu (menu/menu.txt and its pictures), and works it as a user
# would: mouse and keys through xdotool, the screen through ImageMagick's
# import. One scenario per run; what each one does and checks is written
# above its function below. Message boxes (captioned "Tabbo") are
# photographed and closed with Enter, and their texts must be the scenario's
# expected messages. Every wait is bounded: a window that never appears or
# never closes fails the scenario within kWaitLimit seconds.
#
#   run_menu_test.sh SESSION_DIR TABBO.exe PROBE.exe RECORDER.exe HOLDER.exe ARTIFACTS_DIR SCENARIO
#   run_menu_test.sh --list     the scenarios, one name a line (CMake makes
#                               one test of each)
#
# PROBE.exe is window_probe.exe, RECORDER.exe the editing program that
# records its arguments (recorder.cpp), HOLDER.exe another program that
# holds a file open (file_holder.cpp). Screenshots go to
# ARTIFACTS_DIR/tabbo.<scenario>.<what>.png.
set -u
if [ "${1:-}" = --list ]; then
  # A scenario is a function scenario_<name> below, "-" written "_".
  sed -n 's/^scenario_\([a-z0-9_]*\)() {.*/\1/p' "$0" | tr _ -
  exit 0
fi
session=$1
tabbo=$(realpath "$2")
probe=$(realpath "$3")
recorder=$(realpath "$4")
holder=$(realpath "$5")
artifacts=$6
scenario=$7
here=$(cd "$(dirname "$0")" && pwd)
source "$session/env"
source "$here/../../test_lib.sh"
source "$here/../message_boxes.sh"
source "$here/menu_driver.sh"
source "$here/../../hostile/hostile_inputs.sh"

readonly kWaitLimit=30
readonly kTitle="テストメニュー"
caption=Tabbo

readonly kFacePoint=(4 4)  # on the face of a button, inside the 2-pixel edge

work=$(mktemp -d)
trap 'stop_menu; release_file; rm -rf "$work"' EXIT
cp "$here/menu/." -R "$work/"
cp "$work/orange.bmp" "$work/橙.bmp"  # a picture with a Japanese name
cp "$recorder" "$work/recorder.exe"
mkdir -p "$artifacts"
rm -f "$artifacts/tabbo.$scenario".*.png

wine_locale=$WINE_LOCALE

# wait_box: waits for a message box; sets $box to its id.
wait_box() {
  local give_up=$((SECONDS + kWaitLimit))
  until box=$(find_box) && [ -n "$box" ]; do
    if ((SECONDS >= give_up)); then
      fail "message box $((boxes + 1)) did not appear"
      return 1
    fi
    sleep 0.05
  done
}

# expect_box: waits for a message box, photographs it and closes it.
expect_box() {
  local box
  wait_box || return
  boxes=$((boxes + 1))
  photograph_and_dismiss "$box" "$boxes" "$artifacts/tabbo.$scenario.box$boxes.png"
}

# no_box_within SECONDS: no message box opens within that time.
no_box_within() {
  local give_up=$((SECONDS + $1))
  while ((SECONDS < give_up)); do
    [ -z "$(find_box)" ] || { fail "an unexpected message box opened"; return 1; }
    sleep 0.1
  done
}

click_button() { xdotool mousemove $(button_point "$1" "${kPicturePoint[@]}") click "${2:-1}"; }

press_key() {
  xdotool windowfocus "$(xdotool search --onlyvisible --name "^${kTitle}\$" | head -n 1)" key "$1"
  sleep 0.5
}

# screenshot NAME: the whole screen, kept as an artifact; sets $shot.
screenshot() {
  shot="$artifacts/tabbo.$scenario.$1.png"
  import -window root "$shot" 2> /dev/null || fail "no screenshot $1"
}

# expect_pixel X Y RRGGBB WHAT: the pixel of $shot at screen point (X, Y).
expect_pixel() {
  local actual
  actual=$(convert "$shot" -format "%[hex:p{$1,$2}]" info: 2> /dev/null)
  [ "${actual^^}" = "${3^^}" ] || fail "$4: pixel ($1, $2) is #$actual, expected #$3"
}

# expect_buttons POINT_X POINT_Y WHAT COLORS...: the k-th color at that
# point of button k.
expect_buttons() {
  local x=$1 y=$2 what=$3 position=1 color
  shift 3
  for color in "$@"; do
    expect_pixel $(button_point $position "$x" "$y") "$color" "$what of button $position"
    position=$((position + 1))
  done
}

expect_faces() { expect_buttons "${kFacePoint[@]}" face "$@"; }
expect_pictures() { expect_buttons "${kPicturePoint[@]}" picture "$@"; }

# count_color X Y WIDTH HEIGHT RRGGBB: how many pixels of that rectangle of
# $shot have exactly that color.
count_color() {
  convert "$shot" -crop "$3x$4+$1+$2" +repage -fill black +opaque "#$5" -fill white -opaque "#$5" \
    -format '%[fx:round(mean*w*h)]' info: 2> /dev/null
}

readonly kBlue=1E90FF kGreen=32CD32 kOrange=FFA500 kFallback=C800C8
readonly kTab0Faces=(DC143C FFD700 008080 800080 D2691E 4682B4 F08080 9ACD32 708090)
readonly kTab1Faces=(000080 808000 FFC0CB 00FFFF 8B4513 FF6347 4B0082 006400 B0C4DE)

# The launch form naming the command $1 (code page 932): the cancel form with
# the line "REM #h/<command>" after its seventh line.
launch_form() {
  head -c 86 "$here/cancel-form.bat"
  printf 'REM #h/%s\r\n' "$(printf '%s' "$1" | iconv -f UTF-8 -t CP932)"
  tail -c 19 "$here/cancel-form.bat"
}

expect_launch_form() {
  cmp -s <(launch_form "$1") "$work/Zep0.bat" || fail "Zep0.bat is not the launch form of $1"
}

expect_cancel_form() {
  cmp -s "$here/cancel-form.bat" "$work/Zep0.bat" || fail "Zep0.bat is not the cancel form"
}

# expect_messages LINE...: the boxes showed exactly these texts, in order.
expect_messages() {
  local expected
  expected=$(printf '%s\n' "$@")
  [ $# -eq 0 ] && expected=
  local shown
  shown=$(shown_messages "$work/.trace")
  [ "$shown" = "$expected" ] || fail "messages differ (expected, then shown):$(diff <(echo "$expected") <(echo "$shown"))"
}

readonly kMissing="ファイルがありません"

# The buttons of tab 0 show their colors and pictures (a screenshot is
# kept); Escape ends the menu with the cancel form.
scenario_faces() {
  start_menu menu.txt && wait_menu || return
  expect_tab0_then_escape
}

# expect_tab0_then_escape: tab 0 of the open test menu shows its colors and
# pictures (a screenshot is kept), and Escape ends the menu with the cancel
# form and no message.
expect_tab0_then_escape() {
  screenshot menu
  expect_faces "${kTab0Faces[@]}"
  expect_pictures $kBlue $kGreen $kOrange $kBlue $kGreen $kOrange $kBlue $kGreen $kOrange
  press_key Escape
  wait_exit && expect_cancel_form
  expect_messages
}

# A double click on button 5 of tab 0 ends the menu and leaves the launch
# form of entry 5, replacing an older Zep0.bat.
scenario_double_click() {
  printf 'older content\r\n' > "$work/Zep0.bat"
  start_menu menu.txt && wait_menu || return
  double_click_button 5
  wait_exit && expect_launch_form cmd5.bat
  expect_messages
}

# A click on the label of tab 1 shows tab 1's entries; a double click then
# names entry 13.
scenario_tab_by_click() {
  start_menu menu.txt && wait_menu || return
  click_tab 1
  screenshot tab1
  expect_faces "${kTab1Faces[@]}"
  expect_pictures $kGreen $kOrange $kBlue $kGreen $kOrange $kBlue $kGreen $kOrange $kBlue
  double_click_button 3
  wait_exit && expect_launch_form cmd13.bat
  expect_messages
}

# The Right key on the tab control (it has the focus first) shows tab 1; a
# double click then names entry 17.
scenario_tab_by_keyboard() {
  start_menu menu.txt && wait_menu || return
  press_key Right
  screenshot tab1
  expect_faces "${kTab1Faces[@]}"
  double_click_button 7
  wait_exit && expect_launch_form cmd17.bat
  expect_messages
}

# The close box ends the menu with the cancel form.
scenario_close_box() {
  local point
  start_menu menu.txt && wait_menu || return
  point=$(probe closebox "$kTitle") || { fail "the probe found no close box"; return; }
  xdotool mousemove $point click 1
  wait_exit && expect_cancel_form
  expect_messages
}

# Enter ends the menu without writing: an earlier Zep0.bat stays.
scenario_enter() {
  printf 'earlier content\r\n' > "$work/Zep0.bat"
  start_menu menu.txt && wait_menu || return
  press_key Return
  wait_exit
  [ "$(cat "$work/Zep0.bat")" = $'earlier content\r' ] || fail "Enter changed Zep0.bat"
  expect_messages
}

# A click on button 1 arms it; a right click then opens its command file in
# the editing program, which records its arguments.
scenario_editor() {
  local give_up
  start_menu menu.txt && wait_menu || return
  click_button 1
  sleep 0.5
  click_button 1 3
  give_up=$((SECONDS + kWaitLimit))
  until [ -s "$work/editor-args.txt" ] || ((SECONDS >= give_up)); do sleep 0.1; done
  [ "$(cat "$work/editor-args.txt" 2> /dev/null)" = cmd1.bat ] || fail "the editor was not started with cmd1.bat"
  press_key Escape
  wait_exit && expect_cancel_form
  expect_messages
}

# A right click on buttons never pressed only checks their command files:
# nothing for button 1 (cmd1.bat exists), the message for button 2 (cmd2.bat
# is missing), and the editing program is not started.
scenario_right_click_unpressed() {
  start_menu menu.txt && wait_menu || return
  click_button 1 3
  no_box_within 1
  click_button 2 3
  expect_box
  sleep 2
  [ ! -e "$work/editor-args.txt" ] || fail "the editor was started"
  press_key Escape
  wait_exit && expect_cancel_form
  expect_messages "Tabbo: cmd2.bat: $kMissing"
}

# A missing picture (button 1 of tab 2) shows its message once, then the
# fallback picture BitS0.bmp.
scenario_missing_picture() {
  start_menu menu.txt && wait_menu || return
  click_tab 2
  expect_box
  sleep 0.5
  screenshot fallback
  expect_pictures $kFallback $kGreen
  no_box_within 1
  press_key Escape
  wait_exit && expect_cancel_form
  expect_messages "Tabbo: nothere.bmp: $kMissing"
}

# A missing picture and no BitS0.bmp: two messages, then the menu ends with
# the cancel form.
scenario_missing_fallback() {
  rm "$work/BitS0.bmp"
  start_menu menu.txt && wait_menu || return
  click_tab 2
  expect_box && expect_box
  wait_exit && expect_cancel_form
  expect_messages "Tabbo: nothere.bmp: $kMissing" "Tabbo: BitS0.bmp: $kMissing"
}

# Without an argument: the settings-file message (the path is empty), then
# the cancel form.
scenario_no_argument() {
  start_menu
  expect_box
  wait_exit && expect_cancel_form
  expect_messages "Tabbo: : $kMissing"
}

# A picture that is no BMP (button 1 of tab 3) shows the format message once:
# a click on the button afterwards (it takes the focus and redraws pressed,
# then raised) brings no box back.
scenario_format_message_once() {
  start_menu menu.txt && wait_menu || return
  click_tab 3
  expect_box
  click_button 1
  no_box_within 2
  click_button 1
  no_box_within 2
  press_key Escape
  wait_exit && expect_cancel_form
  expect_messages "Tabbo: 読み込んだファイルの形式が正しくありません。"
}

# Under an English Windows the Japanese texts still read right. Wine in the
# locale C.UTF-8 runs with ANSI code page 1252 and the user locale en-US;
# there the window title and the settings file line show, the message box
# shows its text, the picture with a Japanese file name (button 3) is drawn,
# and Zep0.bat names the command of button 9 (図面９.bat) in code page 932.
scenario_english_locale() {
  wine_locale=C.UTF-8
  [ "$(probe acp)" = 1252 ] || fail "Wine in $wine_locale does not use ANSI code page 1252"
  start_menu menu.txt && wait_menu || return
  [ "$(xdotool search --onlyvisible --name "^${kTitle}\$" getwindowname 2> /dev/null | head -n 1)" = "$kTitle" ] ||
    fail "the window title is not $kTitle"
  [ "$(probe text "$kTitle" 1000)" = menu.txt ] || fail "the settings file line does not show menu.txt"
  screenshot menu
  expect_pictures $kBlue $kGreen $kOrange
  click_tab 3
  expect_box
  click_tab 0
  double_click_button 9
  wait_exit && expect_launch_form "図面９.bat"
  expect_messages "Tabbo: 読み込んだファイルの形式が正しくありません。"
}

# A button held down shows its pressed face: the caption in red 255, green
# 75, blue 75 and the picture moved to (7, 5), where the raised face shows
# its button color. The button is released elsewhere, so nothing starts.
scenario_pressed_face() {
  local corner_x corner_y
  start_menu menu.txt && wait_menu || return
  read -r corner_x corner_y <<< "$(button_point 1 0 0)"
  screenshot raised
  [ "$(count_color "$corner_x" "$corner_y" 84 84 FF4B4B)" = 0 ] || fail "the raised face has a red caption"
  expect_buttons 7 5 "raised face at (7, 5)" "${kTab0Faces[0]}"
  xdotool mousemove $(button_point 1 "${kPicturePoint[@]}") mousedown 1
  sleep 0.7
  screenshot pressed
  (($(count_color "$corner_x" "$corner_y" 84 84 FF4B4B) > 10)) || fail "the pressed face has no caption in #FF4B4B"
  expect_buttons 7 5 "pressed picture at (7, 5)" $kBlue
  xdotool mousemove $(button_point 5 "${kPicturePoint[@]}") mouseup 1
  press_key Escape
  wait_exit && expect_cancel_form
  expect_messages
}

# The About item at the end of the system menu opens the About box; the menu
# goes on after it.
scenario_about() {
  local give_up
  start_menu menu.txt && wait_menu || return
  press_key alt+space
  xdotool key Up Return
  give_up=$((SECONDS + kWaitLimit))
  until xdotool search --onlyvisible --name '^Tabboのﾊﾞｰｼﾞｮﾝ情報$' > /dev/null 2>&1; do
    ((SECONDS < give_up)) || { fail "the About box did not appear"; return; }
    sleep 0.1
  done
  sleep 0.3
  screenshot about
  xdotool key Return
  sleep 0.5
  ! xdotool search --onlyvisible --name '^Tabboのﾊﾞｰｼﾞｮﾝ情報$' > /dev/null 2>&1 || fail "the About box did not close"
  press_key Escape
  wait_exit && expect_cancel_form
  expect_messages
}

# When Zep0.bat cannot be written (a folder of that name), a double click
# says so and the menu still ends.
scenario_batch_not_writable() {
  mkdir "$work/Zep0.bat"
  start_menu menu.txt && wait_menu || return
  double_click_button 1
  expect_box
  wait_exit
  [ -d "$work/Zep0.bat" ] || fail "the folder Zep0.bat was replaced"
  expect_messages "Tabbo: Zep0.bat: ファイルに書き込めません"
}

# Many redraws leak no GDI object: the count of Tabbo's GDI objects after
# forty tab changes and twenty presses is the count before them (within a
# few objects the system may cache; a leak per draw would add hundreds).
scenario_gdi_redraws() {
  local before after i tab0 tab1
  start_menu menu.txt && wait_menu || return
  tab0=$(probe tab "$kTitle" 0) && tab1=$(probe tab "$kTitle" 1) || { fail "the probe found no tab labels"; return; }
  before=$(probe gdi "$kTitle") || { fail "the probe could not count GDI objects"; return; }
  for i in $(seq 20); do
    xdotool mousemove $tab1 click 1 sleep 0.1 mousemove $tab0 click 1 sleep 0.1
    click_button $((i % 9 + 1))
  done
  sleep 1
  after=$(probe gdi "$kTitle") || { fail "the probe could not count GDI objects"; return; }
  echo "GDI objects: $before before, $after after the redraws"
  ((after - before <= 8)) || fail "GDI objects grew from $before to $after"
  press_key Escape
  wait_exit
  expect_messages
}

# hostile_menu MAKER [ARG...]: the test menu led by what MAKER writes (a
# hostile part that ends its last line), so the good lines after it show
# whether the hostile ones disturbed anything.
hostile_menu() {
  { "$@"; printf '\r\n'; cat "$here/menu/menu.txt"; } > "$work/menu.txt"
}

# expect_undisturbed_menu: the menu opens with no message, tab 0 shows its
# own colors and pictures, and Escape leaves the cancel form.
expect_undisturbed_menu() {
  start_menu menu.txt && wait_menu || return
  no_box_within 1
  expect_tab0_then_escape
}

# Settings lines of binary garbage, of NUL bytes, and one of 8 MB before the
# test menu are passed over: the menu is the test menu.
scenario_settings_garbage() { hostile_menu pseudo_random_bytes 262144 && expect_undisturbed_menu; }
scenario_settings_nul_bytes() { hostile_menu nul_bytes "$(head -c 400 "$here/menu/menu.txt")" && expect_undisturbed_menu; }
scenario_settings_long_line() { hostile_menu line_of_8_megabytes "" && expect_undisturbed_menu; }

# Button numbers far outside 0 to 49 (beyond 32 and 64 bits; their low bits
# name button 1) after the test menu are ignored with their lines: no
# button takes their picture (no BMP) or command.
scenario_huge_button_numbers() {
  local number
  cp "$here/menu/menu.txt" "$work/menu.txt"
  for number in 4294967297 -4294967295 18446744073709551617 99999999999999999999 -99999999999999999999; do
    printf '\x83\x7b\x83\x5e\x83\x93\x94\xd4\x8d\x86 %s\r\n\x89\xe6\x91\x9c notbmp.bmp\r\n' "$number"
    printf '\x8b\x4e\x93\xae\x95\xb6 huge.bat\r\n'
  done >> "$work/menu.txt"
  expect_undisturbed_menu
}

# patch_bytes FILE OFFSET HEX: overwrites the bytes at OFFSET with HEX
# ("ff ff ff 7f").
patch_bytes() {
  printf "$(printf '\\x%s' $3)" | dd of="$1" bs=1 seek="$2" conv=notrunc status=none
}

# A picture that begins as a BMP but cannot be drawn, on button 1 of tab 3
# in place of the file that is no BMP: a width and height of 2^31 - 1, a
# file cut off inside its pixel rows, or pixel rows at an offset past the
# end. The button shows the format message once, clicks bring none back, and
# Escape leaves the cancel form.
expect_picture_format_message() {
  start_menu menu.txt && wait_menu || return
  click_tab 3
  expect_box || return
  click_button 1
  no_box_within 2
  press_key Escape
  wait_exit && expect_cancel_form
  expect_messages "Tabbo: 読み込んだファイルの形式が正しくありません。"
}

scenario_picture_absurd_size() {
  cp "$work/blue.bmp" "$work/notbmp.bmp"
  patch_bytes "$work/notbmp.bmp" 18 "ff ff ff 7f ff ff ff 7f"
  expect_picture_format_message
}

scenario_picture_truncated() {
  head -c 100 "$work/blue.bmp" > "$work/notbmp.bmp"
  expect_picture_format_message
}

scenario_picture_offset_past_end() {
  cp "$work/blue.bmp" "$work/notbmp.bmp"
  patch_bytes "$work/notbmp.bmp" 10 "00 00 10 00"
  expect_picture_format_message
}

# A picture file above the read limit of 512 MiB (sparse, so it takes no
# room) is no picture Tabbo reads: the format message, and the menu goes on.
scenario_picture_over_read_limit() {
  printf 'BM' > "$work/notbmp.bmp"
  truncate -s $((512 * 1024 * 1024 + 1)) "$work/notbmp.bmp"
  expect_picture_format_message
}

holder_pid=
held_file=

# hold_file FILE SHARE: file_holder.exe holds FILE (in the work folder) open
# with share mode SHARE (none or delete) until release_file.
hold_file() {
  local give_up=$((SECONDS + kWaitLimit))
  held_file=$1
  (cd "$work" && exec wine "$holder" "$1" "$2" > /dev/null 2>&1) &
  holder_pid=$!
  until [ -e "$work/$1.held" ]; do
    if ((SECONDS >= give_up)) || ! kill -0 "$holder_pid" 2> /dev/null; then
      fail "file_holder did not open $1"
      return 1
    fi
    sleep 0.1
  done
}

release_file() {
  [ -n "$holder_pid" ] || return 0
  touch "$work/$held_file.release"
  wait "$holder_pid" 2> /dev/null
  holder_pid=
}

# double_click_on_held_batch SHARE: Zep0.bat holds the launch form of
# old.bat, as an earlier double click left it, and another program holds it
# open with share mode SHARE while a double click on button 1 ends the menu
# with a message.
double_click_on_held_batch() {
  launch_form old.bat > "$work/Zep0.bat"
  hold_file Zep0.bat "$1" || return
  start_menu menu.txt && wait_menu || return
  double_click_button 1
  expect_box
  wait_exit
  release_file
}

# A Zep0.bat held so that it can be neither written nor removed keeps the
# earlier launch form; the message says that this earlier content is still
# there (the host might run it).
scenario_batch_locked() {
  double_click_on_held_batch none || return
  cmp -s <(launch_form old.bat) "$work/Zep0.bat" || fail "the held Zep0.bat changed"
  expect_messages "Tabbo: Zep0.bat: ファイルに書き込めません。前回の内容が残っています。"
}

# A Zep0.bat held for reading, which others may delete, cannot be written;
# its earlier launch form is removed rather than left for the host, and the
# message is the plain one.
scenario_batch_in_use() {
  double_click_on_held_batch delete || return
  [ ! -e "$work/Zep0.bat" ] || fail "the earlier Zep0.bat was left for the host"
  expect_messages "Tabbo: Zep0.bat: ファイルに書き込めません"
}

# expect_one_box_in_turn: like expect_box, and no other message box is open
# beside the one it closes.
expect_one_box_in_turn() {
  local box open
  wait_box || return
  sleep 0.2
  open=$(xdotool search --onlyvisible --name "^${caption}\$" 2> /dev/null | wc -l)
  ((open == 1)) || fail "$open message boxes were open at once"
  expect_box
}

# Tab 2 with nine missing pictures and tab 3 with nine that are no BMP: the
# messages come after the drawing, one box at a time in button order, each
# closed with Enter; while the first is open, a double click on the menu
# does nothing. Afterwards a double click still writes the launch form.
scenario_picture_boxes_in_turn() {
  local n box expected=()
  # Buttons 22 to 29 name missing pictures of their own, 32 to 39 the file
  # that is no BMP.
  perl -pe 'if (/^\x83\x7b\x83\x5e\x83\x93\x94\xd4\x8d\x86 (\d+)/) { $n = $1 }
            if (/^\x89\xe6\x91\x9c /) {
              s/ .*/ nothere$n.bmp\r/ if $n >= 22 && $n <= 29;
              s/ .*/ notbmp.bmp\r/ if $n >= 32 && $n <= 39;
            }' "$here/menu/menu.txt" > "$work/menu.txt"
  expected+=("Tabbo: nothere.bmp: $kMissing")
  for n in $(seq 22 29); do expected+=("Tabbo: nothere$n.bmp: $kMissing"); done
  for n in $(seq 9); do expected+=("Tabbo: 読み込んだファイルの形式が正しくありません。"); done

  start_menu menu.txt && wait_menu || return
  click_tab 2
  wait_box || return
  double_click_button 1
  sleep 1
  kill -0 "$menu_pid" 2> /dev/null || fail "a double click while a box was open ended the menu"
  [ ! -e "$work/Zep0.bat" ] || fail "a double click while a box was open wrote Zep0.bat"
  for n in $(seq 9); do expect_one_box_in_turn || return; done
  no_box_within 1
  screenshot fallback
  expect_pictures $kFallback $kFallback $kFallback $kFallback $kFallback $kFallback $kFallback $kFallback $kFallback
  click_tab 3
  for n in $(seq 9); do expect_one_box_in_turn || return; done
  no_box_within 1
  double_click_button 5
  wait_exit && expect_launch_form cmd35.bat
  expect_messages "${expected[@]}"
}

# A settings file in a folder whose name holds a character code page 932
# lacks ("é") opens by the path as given, and the line under the buttons
# shows that path.
scenario_settings_path_outside_cp932() {
  mkdir "$work/café"
  cp "$work/menu.txt" "$work/café/menu.txt"
  start_menu café/menu.txt && wait_menu || return
  no_box_within 1
  [ "$(probe text "$kTitle" 1000)" = café/menu.txt ] || fail "the settings file line does not show café/menu.txt"
  expect_tab0_then_escape
}

# "&" in the settings file's path is shown as it is, not taken as the mark
# of a mnemonic: the line under the buttons holds the path and draws its
# text without prefixes (SS_NOPREFIX).
scenario_settings_path_ampersand() {
  local style
  mkdir "$work/R&D"
  cp "$work/menu.txt" "$work/R&D/menu.txt"
  start_menu "R&D/menu.txt" && wait_menu || return
  no_box_within 1
  [ "$(probe text "$kTitle" 1000)" = "R&D/menu.txt" ] || fail "the settings file line does not hold R&D/menu.txt"
  style=$(probe style "$kTitle" 1000) || { fail "the probe found no settings file line"; return; }
  ((0x$style & 0x80)) || fail "the settings file line takes & as a mnemonic prefix (style $style)"
  screenshot ampersand
  expect_tab0_then_escape
}

function_name=scenario_${scenario//-/_}
declare -F "$function_name" > /dev/null || { echo "no scenario $scenario"; exit 2; }
"$function_name"
exit $failed
