# Drives Tabbo.exe under Wine as a user would, for the real-window tests
# (source this file after message_boxes.sh): starts it in a folder, waits for
# its window, finds the buttons and tab labels (window_probe.exe tells where
# the window's parts are), clicks and double-clicks through xdotool, and
# waits for the menu to end. Every wait is bounded: a window that never
# appears or never closes fails within kWaitLimit seconds.
#
# The sourcing script sets: tabbo and probe (the paths of Tabbo.exe and
# window_probe.exe), work (the folder Tabbo runs in), kTitle (the menu's
# window title), caption (the caption of its message boxes), kWaitLimit and
# wine_locale (the locale Wine runs in); fail comes from tests/test_lib.sh.

menu_pid=

# The menu's layout for its 9-point dialog font at 96 dots per inch (font
# height -12): buttons of 84 pixels at these client coordinates.
readonly kButtonX=(3 90 177)
readonly kButtonY=(21 107 194)
readonly kPicturePoint=(42 28)  # inside the picture, 70 x 42 at (8, 7)

# wait_windows_gone: waits until no window of an earlier Tabbo (a menu or a
# message box) is on the display: a killed one can linger there a moment and
# pass for the one about to start.
wait_windows_gone() {
  local give_up=$((SECONDS + kWaitLimit)) title
  for title in "$kTitle" "$caption"; do
    while xdotool search --onlyvisible --name "^${title}\$" > /dev/null 2>&1 && ((SECONDS < give_up)); do
      sleep 0.1
    done
  done
}

# start_menu [ARG...]: starts Tabbo.exe in the work folder with the arguments,
# once no earlier Tabbo window is left.
start_menu() {
  wait_windows_gone
  (cd "$work" && WINEDEBUG=-all,trace+msgbox LANG=$wine_locale LC_ALL=$wine_locale \
    exec wine "$tabbo" "$@" > "$work/.stdout" 2> "$work/.trace") &
  menu_pid=$!
  boxes=0
}

stop_menu() {
  if [ -n "$menu_pid" ] && kill -0 "$menu_pid" 2> /dev/null; then
    kill -KILL "$menu_pid"
    wait "$menu_pid" 2> /dev/null
  fi
  menu_pid=
}

# probe ARG...: runs window_probe.exe (in Tabbo's locale); its lines without
# the CR of Windows.
probe() {
  local output status
  output=$(cd "$work" && LANG=$wine_locale LC_ALL=$wine_locale wine "$probe" "$@" 2> /dev/null) && status=0 || status=$?
  printf '%s\n' "${output//$'\r'/}"
  return $status
}

# wait_menu: waits for the menu window and reads where its client area lies
# (origin_x, origin_y).
wait_menu() {
  local give_up=$((SECONDS + kWaitLimit)) origin
  until xdotool search --onlyvisible --name "^${kTitle}\$" > /dev/null 2>&1; do
    if ((SECONDS >= give_up)) || ! kill -0 "$menu_pid" 2> /dev/null; then
      fail "the menu window did not appear"
      return 1
    fi
    sleep 0.1
  done
  origin=$(probe client "$kTitle") || { fail "the probe found no client area"; return 1; }
  read -r origin_x origin_y <<< "$origin"
  sleep 0.5  # let the buttons paint themselves
}

# wait_exit: waits for Tabbo to end.
wait_exit() {
  local give_up=$((SECONDS + kWaitLimit))
  while kill -0 "$menu_pid" 2> /dev/null; do
    if ((SECONDS >= give_up)); then
      fail "Tabbo did not end"
      stop_menu
      return 1
    fi
    sleep 0.1
  done
  wait "$menu_pid" 2> /dev/null
  menu_pid=
}

# button_point POSITION POINT_X POINT_Y: the screen point of a button.
button_point() {
  local column=$((($1 - 1) % 3)) row=$((($1 - 1) / 3))
  echo "$((origin_x + kButtonX[column] + $2)) $((origin_y + kButtonY[row] + $3))"
}

double_click_button() { xdotool mousemove $(button_point "$1" "${kPicturePoint[@]}") click --repeat 2 --delay 80 1; }

click_tab() {
  local point
  point=$(probe tab "$kTitle" "$1") || { fail "the probe found no label of tab $1"; return 1; }
  xdotool mousemove $point click 1
  sleep 0.5
}

