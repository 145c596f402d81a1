#!/usr/bin/env bash
# Builds the fuzz targets (preset "fuzz": clang, libFuzzer, AddressSanitizer
# and UndefinedBehaviorSanitizer) and runs each for SECONDS (default 60), one
# after the other, at low priority. Prints per target the inputs tried and
# what it found; failing inputs are saved in build/fuzz/fuzz-artifacts/.
# Copy a failing input into tests/fuzz/corpus/<target>/ once it is mended:
# the brief runs of the test command replay it from then on.
#
#   scripts/fuzz.sh [SECONDS] [TARGET...]
set -uo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-60}
shift || true

bash scripts/install-deps.sh fuzz
cmake --preset fuzz > /dev/null && cmake --build --preset fuzz -j2 > /dev/null || exit 1

targets=("$@")
[ ${#targets[@]} -eq 0 ] && targets=($(ls tests/fuzz/corpus))
logs=build/fuzz/fuzz-logs
mkdir -p "$logs"
failed=0
printf '%-22s %12s %8s  %s\n' target executions seconds result
for target in "${targets[@]}"; do
  nice -n 10 bash tests/fuzz/run_fuzzer.sh "build/fuzz/tests/fuzz/$target" tests/fuzz build/fuzz/fuzz-artifacts \
    -max_total_time="$seconds" > "$logs/$target.log" 2>&1
  status=$?
  runs=$(grep -o 'stat::number_of_executed_units: *[0-9]*' "$logs/$target.log" | grep -o '[0-9]*$')
  took=$(grep -o 'Done [0-9]* runs in [0-9]* second' "$logs/$target.log" | awk '{print $5}')
  result=ok
  if [ $status -ne 0 ]; then
    result="FAILED: $(grep -m1 -E '^SUMMARY|broken promise|ERROR: libFuzzer' "$logs/$target.log") (log $logs/$target.log)"
    failed=1
  fi
  printf '%-22s %12s %8s  %s\n' "$target" "${runs:-?}" "${took:-?}" "$result"
done
exit $failed
