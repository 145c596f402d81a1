#!/usr/bin/env bash
# Builds the tools and the preview program, runs every sample selection
# (samples/) through its tool the way the host starts it, and writes a picture
# of each run and one page that shows them all, linking the page that tries
# the tools in a browser (playground.html, made by the WebAssembly build).
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-deps.sh wasm
cmake --preset native > /dev/null
cmake --build --preset native -j "$(nproc)" > /dev/null
cmake --preset wasm > /dev/null
cmake --build --preset wasm -j "$(nproc)" --target playground_page > /dev/null

gallery=build/native/gallery
bash scripts/make-gallery.sh build/native "$gallery"
echo "The pictures of every sample: file://$(pwd)/$gallery/index.html"
