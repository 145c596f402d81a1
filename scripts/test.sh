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

phase "Linux build"
cmake --preset native
cmake --build --preset native -j "$jobs"
phase "Linux tests"
ctest --preset native -j "$jobs"

phase "Linux build with sanitizers"
cmake --preset debug
cmake --build --preset debug -j "$jobs"
phase "Linux tests with sanitizers"
ctest --preset debug -j "$jobs"

phase "fuzz targets"
cmake --preset fuzz
cmake --build --preset fuzz -j "$jobs"
phase "brief fuzz runs"
ctest --preset fuzz -j "$jobs"

phase "Windows build"
cmake --preset windows
cmake --build --preset windows -j "$jobs"
phase "Windows tests under Wine"
ctest --preset windows -j "$jobs"

phase "done"
