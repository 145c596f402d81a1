#!/usr/bin/env bash
# Builds everything and runs every test suite: the Linux programs and their
# tests, then the Windows programs (and their zip) and the same tests under
# Wine. Installs what it needs first.
#
#   test.sh                everything (what CI runs)
#   test.sh --native-only  the Linux build and tests alone: no cross compiler,
#                          no Wine needed
set -euo pipefail
cd "$(dirname "$0")/.."

native_only=false
case "${1:-}" in
  "") ;;
  --native-only) native_only=true ;;
  *) echo "usage: test.sh [--native-only]"; exit 2 ;;
esac

jobs=$(nproc)
phase() { echo "== $1 (${SECONDS}s)"; }

phase "installing dependencies"
if $native_only; then
  bash scripts/install-deps.sh
else
  bash scripts/install-deps.sh windows
fi

phase "Linux build"
cmake --preset native
cmake --build --preset native -j "$jobs"
phase "Linux tests"
ctest --preset native -j "$jobs"

if $native_only; then
  phase "done (Windows build and tests skipped)"
  exit 0
fi

phase "Windows build"
cmake --preset windows
cmake --build --preset windows -j "$jobs"
phase "Windows tests under Wine"
ctest --preset windows -j "$jobs"

phase "done"
