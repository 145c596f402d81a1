#!/usr/bin/env bash
# Whole runs of every tool on large selections: prints a Markdown table of
# wall time, CPU time and peak memory (/usr/bin/time -v) for each, the median
# of five runs. The selections are
# made here in a scratch folder: Kessra's paths of line segments are shuffled
# and every other segment is reversed, so chaining has real work to do.
#
#   scripts/scale.sh [BUILD_DIR]    (default build/native; build it first;
#                                    build/wasm times the node launchers)
set -euo pipefail
cd "$(dirname "$0")/.."
build=$(realpath "${1:-build/native}")
export LC_ALL=C
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

# kessra_path N: a zigzag path of N segments from the picked point it starts
# at, in shuffled order (the same order each time), every other one reversed.
kessra_path() {
  printf 'hp1- 1000.123456 2000.654321\r\n'
  awk -v n="$1" 'function p(k) { return sprintf("%.6f %.6f", k * 1.5 + 1000.123456, 2000.654321 + (k % 2) * 0.75) }
    BEGIN { for (i = 0; i < n; i++) if (i % 2) printf " %s %s\r\n", p(i + 1), p(i); else printf " %s %s\r\n", p(i), p(i + 1) }' |
    shuf --random-source=<(yes)
}
# picked_points N: N picked points along a zigzag.
picked_points() {
  awk -v n="$1" 'BEGIN { for (i = 0; i < n; i++) printf "hp%s %.6f %.6f\r\n", (i == 0 ? "1-" : "2-"), i * 1.5 + 1000.123456, 2000.654321 + (i % 2) * 0.75 }'
}

# program NAME: the tool NAME of the build, or the WebAssembly build's launcher.
program() {
  if [ -x "$build/$1/$1" ]; then echo "$build/$1/$1"; else echo "$build/$1.js"; fi
}

printf '| run | selection | elements | wall time (s) | CPU time (s) | peak memory (MB) | bytes per element |\n'
printf '|---|---|---|---|---|---|---|\n'
# row LABEL ELEMENTS PROGRAM ARGUMENT...: runs PROGRAM five times in the
# folder holding the current temp.txt and prints the row of the run of median
# wall time (the machine's speed varies from run to run).
row() {
  local label=$1 elements=$2
  shift 2
  local runs=() run
  for run in 1 2 3 4 5; do
    rm -f "$scratch/jwc_temp.txt"
    (cd "$scratch" && /usr/bin/time -v "$@" > /dev/null 2> "$scratch/.time") || true
    runs+=("$(awk -F': ' '/Elapsed/ { n = split($2, t, ":"); s = 0; for (i = 1; i <= n; i++) s = s * 60 + t[i] }
      /User time|System time/ { cpu += $2 } /Maximum resident/ { kb = $2 } END { print s, cpu, kb }' "$scratch/.time")")
  done
  local seconds cpu kb size
  read -r seconds cpu kb < <(printf '%s\n' "${runs[@]}" | sort -n | sed -n 3p)
  size=$(du -m "$scratch/temp.txt" | cut -f1)
  printf '| %s | %s MB | %s | %.2f | %.2f | %d | %d |\n' "$label" "$size" "$elements" "$seconds" "$cpu" $((kb / 1024)) \
    $((kb * 1024 / elements))
}

for n in 10000 100000 1000000; do
  kessra_path $n > "$scratch/temp.txt"
  row "kessra /D1000, $n shuffled segments" $n "$(program kessra)" /D1000
done
row "reading that selection once (wc -l)" 1000000 wc -l temp.txt
printf ' 0 0 999990 0\r\n' > "$scratch/temp.txt"
row "kessra /E1: 1M points on one segment" 1000000 "$(program kessra)" /E1
row "kessra /E0.1: 10M points on one segment" 10000000 "$(program kessra)" /E0.1
row "kessra /T0.1-1: 10M ticks on one segment" 10000000 "$(program kessra)" /T0.1-1
picked_points 1000000 > "$scratch/temp.txt"
row "lumo /1,1: 1M picked points" 1000000 "$(program lumo)" /1,1
row "fendra /30 /5: 1M picked-point lines" 1000000 "$(program fendra)" /30 /5
printf 'hp1- 0 0\r\nhp2 1000 0\r\nhp3 500 1000\r\n' > "$scratch/temp.txt"
row "madrel /1000000: 1M hatching segments" 1000000 "$(program madrel)" /1000000
