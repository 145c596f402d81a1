#!/usr/bin/env bash
# Checks that the Windows package holds exactly what a Windows user needs:
# one folder with the given files (the guides, the .exe files, and what the
# guides use, some in folders of their own: samples/kessra/temp.txt),
# nothing else; that each guide (README*.txt) and each list of changes
# (CHANGES*.txt) opens right in Notepad on any
# Windows: UTF-8 with a byte order mark, every line ended by CR LF; and, for each menu
# settings file named with --menu, every picture and command file the menu
# names, and BitS0.bmp, the picture shown in place of a missing one, all
# beside it as the menu runs in its own folder.
#
#   check_package.sh PACKAGE.zip FOLDER [--menu MENU]... FILE...
set -u
zip=$(realpath "$1")
folder=$2
shift 2
menus=()
while [ "${1:-}" = --menu ]; do
  menus+=("$2")
  shift 2
done
source "$(dirname "$0")/../test_lib.sh"

# entries FILE...: each file, and each folder that holds one (a zip lists
# its folders too), in the package's folder.
entries() {
  local file
  for file in "$@"; do
    echo "$folder/$file"
    while [[ "$file" == */* ]]; do
      file=${file%/*}
      echo "$folder/$file/"
    done
  done
  echo "$folder/"
}
expected=$(entries "$@" | sort -u)
actual=$(cmake -E tar tf "$zip" | sort) || give_up "cannot read $zip"
if [ "$actual" != "$expected" ]; then
  fail "the package holds (expected, then actual):"
  diff <(echo "$expected") <(echo "$actual")
fi

unpacked=$(mktemp -d)
trap 'rm -rf "$unpacked"' EXIT
(cd "$unpacked" && cmake -E tar xf "$zip") || give_up "cannot unpack $zip"
for guide in "$unpacked/$folder"/README*.txt "$unpacked/$folder"/CHANGES*.txt; do
  name=${guide##*/}
  [ "$(head -c 3 "$guide" | od -An -tx1 | tr -d ' ')" = efbbbf ] ||
    fail "$name does not begin with a UTF-8 byte order mark"
  iconv -f UTF-8 -t UTF-8 "$guide" > /dev/null 2>&1 || fail "$name is not UTF-8"
  # A line end without CR, or a CR without LF, counted as bytes.
  lf=$(tr -cd '\n' < "$guide" | wc -c)
  crlf=$(grep -c $'\r$' "$guide")
  cr=$(tr -cd '\r' < "$guide" | wc -c)
  [ "$lf" -eq "$crlf" ] && [ "$cr" -eq "$lf" ] || fail "$name has line ends other than CR LF"
done

# named_files MENU: the files the menu names (the values of its picture and
# command lines, folders with "/"), then BitS0.bmp.
named_files() {
  iconv -f CP932 -t UTF-8 "$1" | tr -d '\r' | awk '$1 == "画像" || $1 == "起動文" { print $2 }' | tr '\\' /
  echo BitS0.bmp
}

for menu in "${menus[@]}"; do
  [ -f "$unpacked/$folder/$menu" ] || { fail "no $menu in the package"; continue; }
  while read -r file; do
    grep -qxF "$folder/$file" <<< "$actual" || fail "$menu names $file, which the package does not hold"
  done < <(named_files "$unpacked/$folder/$menu" | sort -u)
done
exit $failed
