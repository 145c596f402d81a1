#!/usr/bin/env bash
# CadPreview.exe under Wine: runs Madrel.exe on a described selection as the
# host would and writes a picture with Madrel's four segments.
#
#   check_wine.sh WINE_SESSION_SCRIPT SESSION_DIR CADPREVIEW.exe MADREL.exe WORK_DIR
set -u
session_script=$1
session_dir=$2
preview=$3
madrel=$4
work=$5
rm -rf "$work" && mkdir -p "$work"
failed=0
fail() { echo "FAIL: $*"; failed=1; }

bash "$session_script" run "$session_dir" "$preview" run --point 0,0 --point 10,0 --point 5,10 \
  --out "$work/madrel.svg" "$madrel" /4 > "$work/log" 2>&1
status=$?
[ "$status" -eq 0 ] || fail "exit status $status: $(cat "$work/log")"
xmllint --noout "$work/madrel.svg" || fail "no well-formed picture"
lines=$(grep -c '^<line ' "$work/madrel.svg")
[ "$lines" -eq 4 ] || fail "$lines segments in the picture, expected Madrel's 4"
grep -q 'Madrel.exe /4' "$work/madrel.svg" || fail "no title"
exit $failed
