#!/usr/bin/env bash
# Builds everything and runs every test suite. Installs what it needs first.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-deps.sh
cmake --preset native
cmake --build --preset native -j "$(nproc)"
ctest --preset native -j "$(nproc)"
