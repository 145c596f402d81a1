#!/usr/bin/env bash
# `cmake --install` under a fresh prefix: the programs in bin/ (the preview
# finds the tools beside itself there, also when the shell found it on PATH
# and it runs in another folder), the samples and the READMEs in share/.
#
#   check_install.sh BUILD_DIR WORK_DIR
set -u
build=$1
prefix=$2/prefix
rm -rf "$2"
mkdir -p "$2"  # its folder too, for the log beside it
source "$(dirname "$0")/../test_lib.sh"

cmake --install "$build" --prefix "$prefix" > "$2.log" 2>&1 || { cat "$2.log"; exit 1; }
for file in bin/kessra bin/madrel bin/fendra bin/lumo bin/cadpreview; do
  [ -x "$prefix/$file" ] || fail "$file is not installed"
done
for file in share/cadtools/samples/kessra/wave/temp.txt share/doc/CadTools/README.md share/doc/CadTools/README.ja.md \
    share/doc/CadTools/docs/madrel.svg; do
  [ -f "$prefix/$file" ] || fail "$file is not installed"
done
cd "$prefix/share/cadtools/samples/madrel" &&
  "$prefix/bin/cadpreview" run --selection temp.txt --out "$2/madrel.svg" madrel /5.7 ||
  fail "the installed preview does not run the installed madrel"
# started from PATH, as the README shows it: argument 0 then holds no folder
mkdir -p "$2/drawing"
(cd "$2/drawing" && PATH="$prefix/bin:$PATH" cadpreview run --point 0,0 --point 6000,0 --point 2000,4000 \
  --out roof.svg madrel /12 2> "$2/from-path.err") ||
  fail "the preview started from PATH does not run madrel beside it: $(cat "$2/from-path.err")"
[ -s "$2/drawing/roof.svg" ] || fail "the preview started from PATH wrote no picture"
exit $failed
