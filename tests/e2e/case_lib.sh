# What the end-to-end runners share (sourced): preparing a case's working
# folder and checking what the program left in it.
#
# A case folder tests/e2e/cases/<program>/<case> holds:
#   args              the arguments, one per line (no file: no arguments)
#   files/            copied into an empty working folder first (temp.txt, an
#                     older jwc_temp.txt, ...)
#   expected/jwc_temp.txt   the exact bytes of the result file; without it the
#                     result must be absent, or unchanged when files/ had one
#   expected/stderr   the messages, one line "Program: text" each, in UTF-8
#                     (default: none). The Linux program prints exactly these
#                     bytes on standard error; the Windows program shows one
#                     message box per line.
#   expected/status   the exit status (default: 0)

source "$(dirname "${BASH_SOURCE[0]}")/../test_lib.sh"

# prepare_case CASE_DIR: makes the empty working folder $work (removed when
# the runner exits), copies the case's files/ into it and reads its arguments
# into the array case_args.
prepare_case() {
  local case_dir=$1 line
  work=$(mktemp -d)
  trap 'rm -rf "$work"' EXIT
  [ -d "$case_dir/files" ] && cp -R "$case_dir/files/." "$work/"
  case_args=()
  if [ -f "$case_dir/args" ]; then
    while IFS= read -r line || [ -n "$line" ]; do case_args+=("$line"); done < "$case_dir/args"
  fi
}

# expected_messages CASE_DIR: the expected message lines (empty when none).
expected_messages() {
  [ -f "$1/expected/stderr" ] && cat "$1/expected/stderr"
  return 0
}

# check_status CASE_DIR STATUS: the exit status is the expected one.
check_status() {
  local expected=0
  [ -f "$1/expected/status" ] && expected=$(tr -d '[:space:]' < "$1/expected/status")
  [ "$2" = "$expected" ] || fail "exit status $2, expected $expected"
}

# check_result CASE_DIR: the result file in $work is the expected one, or is
# absent or unchanged when the case expects none.
check_result() {
  local case_dir=$1 result="$work/jwc_temp.txt"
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
}
