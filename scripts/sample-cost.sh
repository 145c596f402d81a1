#!/usr/bin/env bash
# What a small run costs as a whole process: every sample selection
# (samples/<tool>/ and its subfolders, as scripts/make-gallery.sh runs them)
# through its tool, the way the host starts it, against a trivial C++ program
# (one line written with std::cout, built here with the build's compiler).
# They run in pairs, in turn (the tool first in one pair, the trivial program
# first in the next), so that both meet the machine in the same state, and
# each row gives the median wall time of either and the median of the pairs'
# ratios. It measures and prints; it judges nothing and exits 0 whatever the
# figures (a shared machine's timings prove nothing on their own).
#
#   scripts/sample-cost.sh [BUILD_DIR] [PAIRS]   (default build/native and 41; build it first)
set -euo pipefail
cd "$(dirname "$0")/.."
root=$(pwd)
build=$(realpath "${1:-build/native}")
pairs=${2:-41}
export LC_ALL=C
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

compiler=$(sed -n 's/^CMAKE_CXX_COMPILER:[A-Z]*=//p' "$build/CMakeCache.txt")
printf '#include <iostream>\nint main() { std::cout << "trivial\\n"; }\n' > "$scratch/trivial.cpp"
"${compiler:-c++}" -O2 -o "$scratch/trivial" "$scratch/trivial.cpp"

# timed PROGRAM ARGUMENT...: runs it in the current folder, its output and
# messages dropped, and sets `elapsed` to its wall time in microseconds
# (no subshell is started around it, so the clock sees the program alone).
elapsed=0
timed() {
  local start=$EPOCHREALTIME end
  "$@" > /dev/null 2>&1 || true
  end=$EPOCHREALTIME
  elapsed=$((10#${end/./} - 10#${start/./}))
}

median() { sort -g | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }

printf '| sample run | tool (ms) | trivial program (ms) | tool / trivial (median of %d pairs) |\n' "$pairs"
printf '|---|---|---|---|\n'
all_ratios=()
while IFS= read -r args_file; do
  sample=$(dirname "$args_file")
  relative=${sample#"$root/samples/"}
  tool=${relative%%/*}
  mapfile -t args < "$args_file"
  work=$scratch/run
  rm -rf "$work"
  mkdir "$work"
  cp "$sample/temp.txt" "$work/"
  cd "$work"
  program=("$build/$tool/$tool" "${args[@]}")
  timed "${program[@]}"  # once before, so that both start with their files read
  timed "$scratch/trivial"
  tool_times=() trivial_times=() ratios=()
  for ((pair = 0; pair < pairs; pair++)); do
    if ((pair % 2 == 0)); then
      timed "${program[@]}"; tool_time=$elapsed
      timed "$scratch/trivial"; trivial_time=$elapsed
    else
      timed "$scratch/trivial"; trivial_time=$elapsed
      timed "${program[@]}"; tool_time=$elapsed
    fi
    tool_times+=("$tool_time")
    trivial_times+=("$trivial_time")
    ratios+=("$tool_time/$trivial_time")
  done
  cd "$root"
  pair_ratios=$(printf '%s\n' "${ratios[@]}" | awk -F/ '{ printf "%.4f\n", $1 / $2 }')
  mapfile -t -O "${#all_ratios[@]}" all_ratios <<< "$pair_ratios"
  printf '| %s %s | %.2f | %.2f | %.2f |\n' "$tool" "${args[*]}" \
    "$(printf '%s\n' "${tool_times[@]}" | median | awk '{ print $1 / 1000 }')" \
    "$(printf '%s\n' "${trivial_times[@]}" | median | awk '{ print $1 / 1000 }')" \
    "$(median <<< "$pair_ratios")"
done < <(find "$root/samples/madrel" "$root/samples/kessra" "$root/samples/fendra" "$root/samples/lumo" \
           -name args -type f | sort)
printf '| all sample runs | | | %.2f |\n' "$(printf '%s\n' "${all_ratios[@]}" | median)"
