#!/usr/bin/env bash
# Runs one end-to-end case against a Windows program under Wine, in the
# session of tests/windows/wine_session.sh, and checks what the Linux program
# must give too: the exit status and the result file's bytes. Instead of
# standard error it checks the message boxes: each one is found by its
# caption (the program's name), photographed, dismissed with Enter, and the
# boxes' texts, as "Caption: text" lines in UTF-8, must be the case's
# expected messages (case_lib.sh describes a case folder); its standard
# error, as the Linux program's, must hold those lines too. A box that never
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
source "$(dirname "$0")/../windows/message_boxes.sh"
source "$session/env"
locale=${5:-$WINE_LOCALE}

readonly kRunLimit=30    # seconds for a whole run, message boxes included

caption=$(basename "$program" .exe)
screenshot_name="$artifacts/$(basename "$(dirname "$case_dir")").$(basename "$case_dir")${5:+.$5}"
mkdir -p "$artifacts"
rm -f "$screenshot_name".*.png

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
  if ! photograph_and_dismiss "$box" "$boxes" "$screenshot_name.$boxes.png"; then
    kill -KILL "$pid"
    break
  fi
done
wait "$pid" 2> /dev/null
status=$?

check_status "$case_dir" "$status"
expected_count=$(expected_messages "$case_dir" | wc -l)
[ "$boxes" = "$expected_count" ] || fail "$boxes message boxes, expected $expected_count"
if ! cmp -s <(shown_messages "$work/.trace") <(expected_messages "$case_dir"); then
  fail "message texts differ (expected, then shown):"
  diff <(expected_messages "$case_dir") <(shown_messages "$work/.trace")
fi
# Standard error holds the msgbox trace and what the program wrote.
if ! cmp -s <(grep -v 'trace:msgbox:' "$work/.trace" | tr -d '\r') <(expected_messages "$case_dir"); then
  fail "standard error differs from the messages (expected, then written):"
  diff <(expected_messages "$case_dir") <(grep -v 'trace:msgbox:' "$work/.trace" | tr -d '\r')
fi
check_result "$case_dir"

exit $failed
