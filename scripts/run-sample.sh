#!/usr/bin/env bash
# Builds the tools and the preview program, runs every sample selection
# (samples/) through its tool the way the host starts it, and writes a picture
# of each run and one page that shows them all.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-deps.sh
cmake --preset native > /dev/null
cmake --build --preset native -j "$(nproc)" > /dev/null

gallery=build/native/gallery
bash scripts/make-gallery.sh build/native "$gallery"
echo "The pictures of every sample: file://$(pwd)/$gallery/index.html"
