#!/usr/bin/env bash
# Checks that the Windows package holds exactly what a Windows user needs:
# one folder with the given files (the README and the .exe files), nothing
# else.
#
#   check_package.sh PACKAGE.zip FOLDER FILE...
set -u
zip=$1
folder=$2
shift 2

expected=$(printf '%s\n' "$folder/" "${@/#/$folder/}" | sort)
actual=$(cmake -E tar tf "$zip" | sort) || { echo "FAIL: cannot read $zip"; exit 1; }
if [ "$actual" != "$expected" ]; then
  echo "FAIL: the package holds (expected, then actual):"
  diff <(echo "$expected") <(echo "$actual")
  exit 1
fi
