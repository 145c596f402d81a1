#!/usr/bin/env bash
# Builds everything and runs every test suite: the Linux programs and their
# tests, the same tests again under AddressSanitizer and
# UndefinedBehaviorSanitizer (any report fails), a brief run of each fuzz
# target (scripts/fuzz.sh runs them longer), then the Windows programs
# (and their zip) and the same tests under Wine. Installs what it needs first.
set -euo pipefail
cd "$(dirname "$0")/.."

jobs=$(nproc)
phase() { echo "== $1 (${SECONDS}s)"; }

phase "installing dependencies"
bash scripts/install-deps.sh windows

# build_and_test PRESET WHAT: configures, builds and tests one preset.
build_and_test() {
  phase "$2: build"
  cmake --preset "$1"
  cmake --build --preset "$1" -j "$jobs"
  phase "$2: tests"
  ctest --preset "$1" -j "$jobs"
}

build_and_test native "Linux programs"
build_and_test debug "Linux programs with sanitizers"
build_and_test fuzz "fuzz targets, brief runs"
build_and_test windows "Windows programs, tests under Wine"

phase "done"
