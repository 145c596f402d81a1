#!/usr/bin/env bash
# Runs one end-to-end case against a built program and compares what it left.
#
#   run_case.sh PROGRAM CASE_DIR
#
# A case folder holds:
#   args              the arguments, one per line (no file: no arguments)
#   files/            copied into an empty working folder first (temp.txt, an
#                     older jwc_temp.txt, ...)
#   expected/jwc_temp.txt   the exact bytes of the result file; without it the
#                     result must be absent, or unchanged when files/ had one
#   expected/stderr   the exact standard error (default: empty)
#   expected/status   the exit status (default: 0)
set -u
program=$1
case_dir=$2

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
[ -d "$case_dir/files" ] && cp -R "$case_dir/files/." "$work/"

args=()
if [ -f "$case_dir/args" ]; then
  while IFS= read -r line || [ -n "$line" ]; do args+=("$line"); done < "$case_dir/args"
fi

(cd "$work" && "$program" "${args[@]}" > "$work/.stdout" 2> "$work/.stderr")
status=$?

failed=0
fail() { echo "FAIL: $*"; failed=1; }

expected_status=0
[ -f "$case_dir/expected/status" ] && expected_status=$(tr -d '[:space:]' < "$case_dir/expected/status")
[ "$status" = "$expected_status" ] || fail "exit status $status, expected $expected_status"

if [ -f "$case_dir/expected/stderr" ]; then
  cmp -s "$work/.stderr" "$case_dir/expected/stderr" || { fail "standard error differs:"; diff "$case_dir/expected/stderr" "$work/.stderr"; }
else
  [ -s "$work/.stderr" ] && { fail "unexpected standard error:"; cat "$work/.stderr"; }
fi
[ -s "$work/.stdout" ] && { fail "unexpected standard output:"; cat "$work/.stdout"; }

result="$work/jwc_temp.txt"
if [ -f "$case_dir/expected/jwc_temp.txt" ]; then
  if [ ! -f "$result" ]; then
    fail "no result file"
  elif ! cmp -s "$result" "$case_dir/expected/jwc_temp.txt"; then
    fail "result differs (expected, then actual):"
    diff <(od -c "$case_dir/expected/jwc_temp.txt") <(od -c "$result") | head -40
  fi
elif [ -e "$case_dir/files/jwc_temp.txt" ]; then
  diff -r "$case_dir/files/jwc_temp.txt" "$result" > /dev/null || fail "the earlier result file was changed"
elif [ -e "$result" ]; then
  fail "a result file was written"
fi

exit $failed
