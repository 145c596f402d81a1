#!/usr/bin/env bash
# Builds everything and runs every test suite: the Linux programs and their
# tests, the same tests again under AddressSanitizer and
# UndefinedBehaviorSanitizer (any report fails), a brief run of each fuzz
# target (scripts/fuzz.sh runs them longer), the tools in WebAssembly with
# their cases under node and their page in chromium, then the Windows
# programs (and their zip, which takes that page) and the
# same tests under Wine. Installs what it needs first.
#
#   test.sh                everything (what CI runs)
#   test.sh --native-only  the Linux build and tests alone: no sanitizers, no
#                          fuzzing, no WebAssembly, no cross compiler, no
#                          Wine needed
set -euo pipefail
cd "$(dirname "$0")/.."

native_only=false
case "${1:-}" in
  "") ;;
  --native-only) native_only=true ;;
  *) echo "usage: $0 [--native-only]" >&2; exit 2 ;;
esac

jobs=$(nproc)
phase() { echo "== $1 (${SECONDS}s)"; }

phase "installing dependencies"
if $native_only; then
  bash scripts/install-deps.sh
else
  bash scripts/install-deps.sh windows
fi

# build_and_test PRESET WHAT: configures, builds and tests one preset.
build_and_test() {
  phase "$2: build"
  cmake --preset "$1"
  cmake --build --preset "$1" -j "$jobs"
  phase "$2: tests"
  ctest --preset "$1" -j "$jobs"
}

build_and_test native "Linux programs"
if $native_only; then
  phase "done (sanitizers, fuzzing, the WebAssembly and the Windows build skipped)"
  exit 0
fi
build_and_test debug "Linux programs with sanitizers"
build_and_test fuzz "fuzz targets, brief runs"
build_and_test wasm "the tools in WebAssembly, tests under node and in chromium"
build_and_test windows "Windows programs, tests under Wine"

phase "done"
