#!/usr/bin/env bash
# Checks the house format of every C++ file, that no include climbs a floor
# (scripts/check-floors.py) and that comments are spelled the American way
# (scripts/check-spelling.py), then builds everything and runs
# every test suite: the Linux programs and their
# tests, one smoke run of each benchmark (its numbers printed, never checked),
# the same tests again under AddressSanitizer and
# UndefinedBehaviorSanitizer (any report fails), a brief run of each fuzz
# target (scripts/fuzz.sh runs them longer), the tools in WebAssembly with
# their cases under node and their page in chromium, then the Windows
# programs (and their zip, which takes that page) and the
# same tests under Wine, then the page and the zip built once more in another
# folder with the compiler cache off, which must give the same bytes
# (scripts/check-reproducible.sh), and last the check that every declaration
# outside tests/ has a caller outside tests/, over the Linux, the Windows and
# the WebAssembly build.
# Installs what it needs first. Each phase ends with its wall time and the
# CPU time (user and system) of what it ran.
#
#   test.sh                everything (what CI runs)
#   test.sh --native-only  the Linux build, its tests and the benchmarks'
#                          smoke runs alone: no sanitizers, no fuzzing, no
#                          WebAssembly, no cross compiler, no Wine, no
#                          format, floor or spelling check, no caller check
#                          (which needs all three builds), and only their
#                          packages
set -euo pipefail
cd "$(dirname "$0")/.."

native_only=false
case "${1:-}" in
  "") ;;
  --native-only) native_only=true ;;
  *) echo "usage: $0 [--native-only]" >&2; exit 2 ;;
esac

jobs=$(nproc)
SECONDS=0
phase_name=
phase_wall=0
phase_cpu=0
summary=()
times_file=$(mktemp)
trap 'rm -f "$times_file"' EXIT

# take_cpu_time: sets cpu to the user and system time, in milliseconds, of
# every command this script has run so far (the builtin `times` must run in
# this shell: a subshell's count starts anew).
take_cpu_time() {
  times > "$times_file"
  cpu=$(awk 'NR == 2 { t = 0; for (i = 1; i <= 2; i++) { split($i, p, "m"); t += p[1] * 60 + p[2] }
                       printf "%.0f", t * 1000 }' "$times_file")
}

# phase NAME: ends the phase before, printing its times, and starts NAME
# ("" ends the last one).
phase() {
  local wall=$SECONDS cpu
  take_cpu_time
  if [ -n "$phase_name" ]; then
    local times
    times=$(printf '%6d s wall %6d s CPU' $((wall - phase_wall)) $(((cpu - phase_cpu) / 1000)))
    summary+=("$(printf '%-48s %s' "$phase_name" "$times")")
    echo "== $phase_name: done, $times"
  fi
  phase_name=$1
  phase_wall=$wall
  phase_cpu=$cpu
  [ -n "$phase_name" ] && echo "== $phase_name (${SECONDS}s)"
  return 0
}

# finish: the times of every phase, then the whole run's.
finish() {
  phase ""
  echo "== times of the phases on $jobs cores (CPU: user and system):"
  printf '   %s\n' "${summary[@]}"
  local cpu
  take_cpu_time
  printf '   %-48s %6d s wall %6d s CPU\n' total "$SECONDS" $((cpu / 1000))
}

phase "installing dependencies"
if $native_only; then
  bash scripts/install-deps.sh
else
  bash scripts/install-deps.sh windows
fi

# build_and_test PRESET WHAT [CTEST OPTION...]: configures, builds and tests
# one preset.
build_and_test() {
  local preset=$1 what=$2
  shift 2
  phase "$what: build"
  cmake --preset "$preset"
  cmake --build --preset "$preset" -j "$jobs"
  phase "$what: tests"
  ctest --preset "$preset" -j "$jobs" "$@"
}

if ! $native_only; then
  # First, as it takes seconds: a file out of the house format, an include
  # that climbs a floor or a British word in a comment fails at once.
  phase "every C++ file in the house format"
  bash tests/format/check_planted.sh
  bash scripts/check-format.sh
  bash tests/floors/check_planted.sh
  python3 scripts/check-floors.py
  bash tests/spelling/check_planted.sh
  python3 scripts/check-spelling.py
fi

build_and_test native "Linux programs" -LE benchmark
phase "benchmarks, one smoke run each"
ctest --preset native -L benchmark --verbose
if $native_only; then
  finish
  echo "== done (the format check, sanitizers, fuzzing, the WebAssembly and the Windows build and the caller check skipped)"
  exit 0
fi
build_and_test debug "Linux programs with sanitizers"
build_and_test fuzz "fuzz targets, brief runs"
build_and_test wasm "WebAssembly tools and page"
build_and_test windows "Windows programs, tests under Wine"

phase "page and zip built again elsewhere: same bytes"
bash scripts/check-reproducible.sh

phase "every declaration has a caller outside tests/"
bash tests/callers/check_planted.sh
python3 scripts/check-callers.py build/native build/windows build/wasm

finish
echo "== done"
