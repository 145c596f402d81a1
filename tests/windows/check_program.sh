#!/usr/bin/env bash
# Checks that a built Windows program is what a user can copy next to the
# host and run: a GUI program (no console window), importing only DLLs that
# come with Windows (the C++ runtime is linked in), and carrying a version
# resource with its name and version.
#
#   check_program.sh OBJDUMP PROGRAM.exe VERSION
set -u
objdump=$1
program=$2
version=$3
name=$(basename "$program" .exe)

source "$(dirname "$0")/../test_lib.sh"

headers=$("$objdump" -p "$program") || give_up "cannot read $program"

grep -q 'Subsystem.*(Windows GUI)' <<< "$headers" || fail "not a GUI program"

# The C runtime msvcrt.dll is part of every Windows since XP.
system_dlls='^(kernel32|user32|gdi32|advapi32|shell32|ole32|comctl32|msvcrt)\.dll$'
while read -r dll; do
  grep -qiE "$system_dlls" <<< "$dll" || fail "imports $dll, which does not come with Windows"
done < <(sed -n 's/^[[:space:]]*DLL Name: //p' <<< "$headers")

# The resource strings are UTF-16: each value follows its key.
strings=$(strings -n 3 -e l "$program")
for entry in "ProductName $name" "OriginalFilename $name.exe" "FileVersion $version" "ProductVersion $version"; do
  grep -A1 -xF "${entry% *}" <<< "$strings" | tail -n 1 | grep -qxF "${entry#* }" ||
    fail "version resource lacks ${entry% *} \"${entry#* }\""
done

exit $failed
