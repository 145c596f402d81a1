#!/usr/bin/env bash
# The README's pictures (docs/*.svg): samples drawn by the preview program.
#
#   docs-pictures.sh BUILD_DIR                  draws them anew into docs/
#   docs-pictures.sh BUILD_DIR --check WORK_DIR draws them into WORK_DIR and
#                                               fails when docs/ differs
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "$1" && pwd)
out=$root/docs
if [ "${2:-}" = --check ]; then
  rm -rf "$3"
  out=$(mkdir -p "$3" && cd "$3" && pwd)
fi
mkdir -p "$out"

# One sample per tool, named as the picture is.
pictures=(kessra/ticks kessra/wave madrel fendra lumo/outline)
for sample in "${pictures[@]}"; do
  tool=${sample%%/*}
  mapfile -t args < "$root/samples/$sample/args"
  (cd "$root/samples/$sample" &&
    "$build/preview/cadpreview" run --selection temp.txt --out "$out/${sample//\//-}.svg" "$build/$tool/$tool" "${args[@]}")
done

# A wave whose pitch is longer than the turn it goes round (an arc of radius
# 10 at pitch 16): the arc at the turn makes a near-full loop.
"$build/preview/cadpreview" run --point 0,0 --point 60,0 --arc 60,10,10,270,0 --segment 70,10,70,60 \
  --out "$out/kessra-wave-tight-turn.svg" "$build/kessra/kessra" /N16-8-2
pictures+=(kessra-wave-tight-turn)

# The sample menu, from its own folder as the menu runs there.
(cd "$root/samples/tabbo" && "$build/preview/cadpreview" menu --out "$out/tabbo-menu.svg" TabboMenu.txt)
pictures+=(tabbo-menu)

if [ "${2:-}" = --check ]; then
  stale=0
  for sample in "${pictures[@]}"; do
    name=${sample//\//-}.svg
    if ! cmp -s "$out/$name" "$root/docs/$name"; then
      echo "docs/$name is stale: run scripts/docs-pictures.sh $1 and commit it"
      stale=1
    fi
  done
  exit $stale
fi
