#!/usr/bin/env bash
# One Wine session for the Windows tests: a virtual display (Xvfb), a Wine
# prefix of its own inside the build folder, and one wineserver that every
# test reuses.
#
#   wine_session.sh start SESSION_DIR KEEPER.exe
#                                       start the display, the server and
#                                       the desktop keeper (see
#                                       desktop_keeper.cpp); create the prefix
#                                       on the first start
#   wine_session.sh run SESSION_DIR PROGRAM.exe [ARGS...]
#                                       run a Windows program in the session
#   wine_session.sh stop SESSION_DIR    end the server and the display
#
# SESSION_DIR holds prefix/ (kept from build to build), env (what a program
# of the session needs: DISPLAY, WINEPREFIX, the locale) and the logs.
#
# Wine takes its ANSI code page from the locale: ja_JP.UTF-8 gives 932, the
# code page of the Windows the host runs on. Every Wine command below runs
# in that locale.
set -euo pipefail

command=$1
session=$(mkdir -p "$2" && cd "$2" && pwd)
shift 2

# How long the server stays up after its last program ended: it outlives the
# gaps between tests, and ends by itself if "stop" never comes.
readonly kServerLinger=60
# How long the desktop keeper runs at most: far longer than the tests.
readonly kKeeperLife=3600

write_env() {
  cat > "$session/env" <<EOF
export DISPLAY=:$1
export WINEPREFIX="$session/prefix"
export WINEARCH=win64
export WINEDEBUG=-all
# Given to Wine only (LANG=\$WINE_LOCALE LC_ALL=\$WINE_LOCALE wine ...), so
# that the tests' own messages stay in English.
export WINE_LOCALE=ja_JP.UTF-8
# No Mono or Gecko install prompt, no menu entries in the user's home.
export WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"
EOF
}

in_locale() { LANG=$WINE_LOCALE LC_ALL=$WINE_LOCALE "$@"; }

# Ends the display recorded in the session, if it still runs.
stop_display() {
  local pid
  [ -f "$session/xvfb.pid" ] || return 0
  pid=$(cat "$session/xvfb.pid")
  if [ "$(cat "/proc/$pid/comm" 2>/dev/null)" = Xvfb ]; then kill "$pid"; fi
  rm -f "$session/xvfb.pid"
}

start_display() {
  local display_file="$session/display" i
  rm -f "$display_file"
  # Xvfb picks a free display number and writes it to the descriptor.
  setsid Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp \
    3> "$display_file" > "$session/xvfb.log" 2>&1 < /dev/null &
  echo $! > "$session/xvfb.pid"
  for i in $(seq 100); do
    [ -s "$display_file" ] && break
    sleep 0.1
  done
  [ -s "$display_file" ] || { echo "Xvfb did not start:"; cat "$session/xvfb.log"; exit 1; }
  write_env "$(tr -d '[:space:]' < "$display_file")"
}

# Ends what an earlier session left: its programs, its server, its display.
stop_session() {
  if [ -f "$session/env" ]; then
    (source "$session/env" && in_locale wineserver -k && in_locale wineserver -w) > /dev/null 2>&1 || true
  fi
  stop_display
}

# Starts the one server of the session and Wine's own system programs, their
# output going to a log (a program that held a test's output open would keep
# the test from ending). On the first start the prefix is created, with
# windows that need no window manager: Wine draws their caption itself and
# does not wait for one to withdraw them when they close.
start_server() {
  local log="$session/wineboot.log"
  if [ ! -f "$session/prefix.ready" ]; then
    rm -rf "$WINEPREFIX"
    mkdir -p "$WINEPREFIX"
  fi
  in_locale wineserver -p"$kServerLinger" > /dev/null 2>&1 < /dev/null
  if [ -f "$session/prefix.ready" ]; then
    in_locale wine wineboot > "$log" 2>&1 < /dev/null
  else
    in_locale wine wineboot --init > "$log" 2>&1 < /dev/null
    in_locale wine reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /d N /f >> "$log" 2>&1 < /dev/null
    touch "$session/prefix.ready"
  fi
}

# Windows' Japanese fonts, which the programs ask for by name ("ＭＳ Ｐゴシック"
# for dialogs, "ＭＳ 明朝" for Tabbo's captions), are the IPA fonts of
# install-deps.sh here, so every locale draws them as Windows would, not only
# the Japanese one. Imported on every start: cheap, and a prefix kept from an
# older build gets them too.
substitute_fonts() {
  local reg="$session/font_substitutes.reg"
  {
    printf '\xff\xfe'
    printf '%s\r\n' 'Windows Registry Editor Version 5.00' '' \
      '[HKEY_LOCAL_MACHINE\Software\Microsoft\Windows NT\CurrentVersion\FontSubstitutes]' \
      '"ＭＳ Ｐゴシック"="IPAPGothic"' '"ＭＳ ゴシック"="IPAGothic"' \
      '"ＭＳ Ｐ明朝"="IPAPMincho"' '"ＭＳ 明朝"="IPAMincho"' \
      '"MS PGothic"="IPAPGothic"' '"MS Gothic"="IPAGothic"' \
      '"MS PMincho"="IPAPMincho"' '"MS Mincho"="IPAMincho"' | iconv -f UTF-8 -t UTF-16LE
  } > "$reg"
  in_locale wine regedit /S "$reg" >> "$session/wineboot.log" 2>&1 < /dev/null
}

# Runs a program of the session and passes on its output and exit status.
# The output goes through a file, so that no Wine program started along with
# it can keep the caller's output open.
run_program() {
  local output status
  output=$(mktemp)
  in_locale wine "$@" > "$output" 2>&1 < /dev/null && status=0 || status=$?
  cat "$output"
  rm -f "$output"
  return $status
}

case $command in
  start)
    if ! locale -a 2>/dev/null | grep -qix 'ja_JP.utf-\?8'; then
      echo "The locale ja_JP.UTF-8 is missing: run scripts/install-deps.sh windows"
      exit 1
    fi
    stop_session
    start_display
    source "$session/env"
    start_server
    substitute_fonts
    in_locale setsid wine "$1" "$kKeeperLife" > /dev/null 2>&1 < /dev/null &
    ;;
  run)
    source "$session/env"
    run_program "$@"
    ;;
  stop)
    stop_session
    ;;
  *)
    echo "usage: wine_session.sh start SESSION_DIR KEEPER.exe"
    echo "       wine_session.sh run SESSION_DIR PROGRAM.exe [ARGS...]"
    echo "       wine_session.sh stop SESSION_DIR"
    exit 2
    ;;
esac
