#!/usr/bin/env bash
# Runs one end-to-end case against a built Linux program and compares what it
# left: exit status, standard error, standard output (none) and the result
# file. case_lib.sh describes a case folder.
#
#   run_case.sh PROGRAM CASE_DIR
set -u
program=$1
case_dir=$2
source "$(dirname "$0")/case_lib.sh"

prepare_case "$case_dir"
(cd "$work" && "$program" "${case_args[@]}" > "$work/.stdout" 2> "$work/.stderr")
status=$?

check_status "$case_dir" "$status"
if ! cmp -s "$work/.stderr" <(expected_messages "$case_dir"); then
  fail "standard error differs (expected, then actual):"
  diff <(expected_messages "$case_dir") "$work/.stderr"
fi
[ -s "$work/.stdout" ] && { fail "unexpected standard output:"; cat "$work/.stdout"; }
check_result "$case_dir"

exit $failed
