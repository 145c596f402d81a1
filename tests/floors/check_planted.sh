#!/usr/bin/env bash
# The floor check (scripts/check-floors.py) on a small tree: includes of a
# folder's own headers and of the floors below pass; a planted include of a
# floor above (the platform including the frame), of a room beside (one tool
# including another) and a folder on no floor are each named and fail the
# check.
#
#   check_planted.sh
set -u
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../test_lib.sh"
check="$here/../../scripts/check-floors.py"
root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
mkdir -p "$root/encoding" "$root/platform/posix" "$root/frame" "$root/kessra" "$root/fendra" "$root/tests/unit"
printf '#include <string>\n' > "$root/encoding/text.h"
printf '#include "encoding/text.h"\n#include "platform/platform.h"\n' > "$root/platform/posix/half.cpp"
printf '#include "encoding/text.h"\n#include "platform/platform.h"\n#include "frame/frame.h"\n' > "$root/frame/frame.cpp"
printf '#include "frame/frame.h"\n' > "$root/kessra/kessra.cpp"
printf '#include "kessra/kessra.h"\n#include "fendra/fendra.h"\n' > "$root/tests/unit/any_test.cpp"

python3 "$check" "$root" > "$root/out" 2>&1 || fail "a tree without fault fails: $(cat "$root/out")"

printf '#include "encoding/text.h"\n#include "frame/frame.h"\n' > "$root/platform/posix/half.cpp"
printf '#include "kessra/kessra.h"\n' > "$root/fendra/fendra.cpp"
mkdir -p "$root/annex"
printf 'int x;\n' > "$root/annex/annex.cpp"
python3 "$check" "$root" > "$root/out" 2>&1
status=$?
[ "$status" -eq 1 ] || fail "exit status $status with planted faults, expected 1: $(cat "$root/out")"
grep -q '^platform/posix/half.cpp:2: includes "frame/frame.h": frame/ is above platform/' "$root/out" ||
  fail "the include of a floor above is not named: $(cat "$root/out")"
grep -q '^fendra/fendra.cpp:1: includes "kessra/kessra.h": kessra/ is a room beside fendra/' "$root/out" ||
  fail "the include of a room beside is not named: $(cat "$root/out")"
grep -q '^annex/annex.cpp: annex/ stands on no floor' "$root/out" || fail "a folder on no floor is not named: $(cat "$root/out")"
[ "$(grep -vc '^check-floors:' "$root/out")" -eq 3 ] || fail "more than the planted faults are named: $(cat "$root/out")"
((failed)) || echo "the check names each planted climb and nothing else"
exit $failed
