#!/usr/bin/env bash
# Runs one end-to-end case against a Windows program under Wine, in the
# session of tests/windows/wine_session.sh, and checks what the Linux program
# must give too: the exit status and the result file's bytes. Instead of
# standard error it checks the message boxes: each one is found by its
# caption (the program's name), photographed, dismissed with Enter, and the
# boxes' texts, as "Caption: text" lines in UTF-8, must be the case's
# expected messages (case_lib.sh describes a case folder). A box that never
# appears or never closes fails the case within kRunLimit seconds.
#
#   run_case_wine.sh SESSION_DIR PROGRAM.exe CASE_DIR ARTIFACTS_DIR [LOCALE]
#
# LOCALE is the one the program runs in (default: the session's, whose ANSI
# code page is 932); the results and messages must be the same in any.
# The screenshot of box n goes to ARTIFACTS_DIR/<program>.<case>.<n>.png,
# or <program>.<case>.<LOCALE>.<n>.png when LOCALE is given.
set -u
session=$1
program=$(realpath "$2")
case_dir=$3
artifacts=$4
source "$(dirname "$0")/case_lib.sh"
source "$session/env"
locale=${5:-$WINE_LOCALE}

readonly kRunLimit=30    # seconds for a whole run, message boxes included
readonly kCloseLimit=10  # seconds for a box to close after the first Enter

caption=$(basename "$program" .exe)
screenshot_name="$artifacts/$(basename "$(dirname "$case_dir")").$(basename "$case_dir")${5:+.$5}"
mkdir -p "$artifacts"
rm -f "$screenshot_name".*.png

# The id of the visible message box captioned with the program's name, or
# nothing.
find_box() { xdotool search --onlyvisible --name "^${caption}\$" 2> /dev/null | head -n 1; }

box_open() { xdotool search --onlyvisible --name "^${caption}\$" 2> /dev/null | grep -qx "$1"; }

# Presses Enter on the box until it closes (a key that comes before the box
# has the focus is lost). Fails after kCloseLimit seconds.
dismiss() {
  local box=$1 give_up=$((SECONDS + kCloseLimit)) presses=0 i
  while ((SECONDS < give_up)); do
    xdotool windowfocus "$box" key Return > /dev/null 2>&1
    presses=$((presses + 1))
    for i in 1 2 3 4 5 6 7 8 9 10; do
      if ! box_open "$box"; then
        echo "message box $boxes closed after $presses Enter at ${SECONDS}s"
        return 0
      fi
      sleep 0.1
    done
  done
  return 1
}

# The texts Wine's message boxes showed, from its msgbox trace (the text
# after conversion from the ANSI code page, \xxxx escaped), as "Caption: text"
# lines in UTF-8.
shown_messages() {
  CAPTION=$caption perl -CS -ne '
    next unless /:trace:msgbox:MSGBOX_OnInit L"(.*)"$/;
    my $text = $1;
    my %escaped = (n => "\n", r => "\r", t => "\t");
    $text =~ s{\\(?:([0-9a-f]{4})|(.))}{defined $1 ? chr(hex $1) : ($escaped{$2} // $2)}ge;
    print "$ENV{CAPTION}: $text\n";' "$work/.trace"
}

prepare_case "$case_dir"
(cd "$work" && WINEDEBUG=-all,trace+msgbox LANG=$locale LC_ALL=$locale \
  exec wine "$program" "${case_args[@]}" > "$work/.stdout" 2> "$work/.trace") &
pid=$!

SECONDS=0
boxes=0
deadline=$((SECONDS + kRunLimit))
while kill -0 "$pid" 2> /dev/null; do
  if ((SECONDS >= deadline)); then
    fail "still running after ${kRunLimit}s (a message box captioned $caption that never appeared?)"
    kill -KILL "$pid"
    break
  fi
  box=$(find_box)
  if [ -z "$box" ]; then
    sleep 0.05
    continue
  fi
  boxes=$((boxes + 1))
  echo "message box $boxes appeared at ${SECONDS}s"
  sleep 0.2  # let the box paint itself
  import -window root "$screenshot_name.$boxes.png" 2> /dev/null || fail "no screenshot of message box $boxes"
  if ! dismiss "$box"; then
    fail "message box $boxes did not close on Enter within ${kCloseLimit}s"
    kill -KILL "$pid"
    break
  fi
done
wait "$pid" 2> /dev/null
status=$?

check_status "$case_dir" "$status"
expected_count=$(expected_messages "$case_dir" | wc -l)
[ "$boxes" = "$expected_count" ] || fail "$boxes message boxes, expected $expected_count"
if ! cmp -s <(shown_messages) <(expected_messages "$case_dir"); then
  fail "message texts differ (expected, then shown):"
  diff <(expected_messages "$case_dir") <(shown_messages)
fi
check_result "$case_dir"

exit $case_failed
