#!/usr/bin/env bash
# The caller check (scripts/check-callers.py) on a small program with faults
# planted in it (planted/: a function and a method only its test calls, a
# function that only calls itself, a field that is only written, a header
# no source file includes, a waiver of a declaration that has a caller): it
# must name each of them, exactly as planted/expected.txt, and nothing that
# is used (a call operator that std::visit calls, an overriding method, a
# deleted operator, a waived function), and fail.
#
#   check_planted.sh
set -u
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../test_lib.sh"
root=$here/planted
build=$(mktemp -d)
trap 'rm -rf "$build"' EXIT

# compile_commands.json as CMake writes it; the test's own file too, which
# the check must leave out.
entry() { printf '{"directory": "%s", "command": "g++ -I%s -std=c++17 -o %s.o -c %s", "file": "%s"}' \
  "$build" "$root" "$1" "$root/$1" "$root/$1"; }
printf '[%s,\n%s,\n%s]\n' "$(entry lib/shapes.cpp)" "$(entry app/main.cpp)" "$(entry tests/shapes_test.cpp)" \
  > "$build/compile_commands.json"

python3 "$here/../../scripts/check-callers.py" --source-root "$root" "$build" > "$build/findings" 2>&1
status=$?
[ "$status" -eq 1 ] || fail "exit status $status, expected 1 (findings): $(cat "$build/findings")"
grep -v '^check-callers: ' "$build/findings" > "$build/named"
cmp -s "$root/expected.txt" "$build/named" ||
  fail "the findings differ (expected, then found):$(diff "$root/expected.txt" "$build/named")"
((failed)) || echo "the check names every planted fault and nothing else"
exit $failed
