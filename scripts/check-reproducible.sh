#!/usr/bin/env bash
# Builds what users get once more, from a copy of the sources in another
# folder, later, in another time zone, umask and locale, with the compiler
# cache off, and checks that the page (playground.html), the zip and its
# SHA256SUMS have the same bytes as the builds given: nothing of a build's
# folder, time or settings goes into them. The zip holds every .exe and the
# page, so one differing .exe makes the zips differ; the entries that differ
# are named.
#
#   check-reproducible.sh [--keep FOLDER] [WASM_BUILD WINDOWS_BUILD]
#                       (default: build/wasm and build/windows, built first)
#   --keep FOLDER       build the copy in FOLDER and keep it: a second run
#                       with the same FOLDER brings the copy up to date and
#                       rebuilds only what changed (without it, a new folder
#                       under /tmp, deleted when the bytes are the same)
#
# The copy is a clone of this repository at the same commit, with the
# working tree's changes laid over it (a fresh clone has none), so its
# version and SOURCE_DATE_EPOCH come from git as the first build's did. It
# builds only what is shipped (the page's modules and the Windows programs),
# each once, and is deleted afterwards (kept, with its path printed, when
# the bytes differ).
set -euo pipefail
cd "$(dirname "$0")/.."
root=$(pwd)
keep=
if [ "${1:-}" = --keep ]; then
  keep=$(mkdir -p "$2" && realpath "$2")
  shift 2
fi
first_wasm=$(realpath "${1:-build/wasm}")
first_windows=$(realpath "${2:-build/windows}")
jobs=$(nproc)

sums_of() { cat "$1/SHA256SUMS" 2> /dev/null || true; }
zip_name=$(sums_of "$first_windows" | awk '{ print $2 }')
if [ -z "$zip_name" ] || [ ! -f "$first_wasm/web/playground.html" ]; then
  echo "No package in $first_windows or no page in $first_wasm: build them first" >&2
  echo "(cmake --build --preset wasm -j2 && cmake --build --preset windows -j2)" >&2
  exit 2
fi

work=${keep:-$(mktemp -d /tmp/cadtools-again.XXXXXXXX)}
copy=$work/elsewhere/sources
if [ -d "$copy/.git" ]; then
  git -C "$copy" reset --quiet --hard
  git -C "$copy" fetch --quiet --tags "$root" HEAD
  git -C "$copy" checkout --quiet --detach FETCH_HEAD
else
  git clone --quiet --shared --no-checkout "$root" "$copy"
  git -C "$copy" checkout --quiet --detach "$(git rev-parse HEAD)"
fi
# The working tree's files as they are (tracked ones changed, new ones not
# ignored), each copied only when it differs, so that a kept copy rebuilds
# only what changed; a file deleted here is deleted there.
git ls-files -z --cached --others --exclude-standard |
  while IFS= read -r -d '' file; do
    if [ -f "$file" ] && ! cmp -s "$file" "$copy/$file"; then
      mkdir -p "$(dirname "$copy/$file")"
      cp "$file" "$copy/$file"
    fi
  done
git ls-files -z --deleted | (cd "$copy" && xargs -0 -r rm -f)

echo "== building again in $copy (compiler cache off)"
(
  cd "$copy"
  unset CMAKE_CXX_COMPILER_LAUNCHER CMAKE_C_COMPILER_LAUNCHER
  export CCACHE_DISABLE=1 TZ=Asia/Kathmandu LC_ALL=C
  umask 0002
  cmake --preset wasm -DTOOLS_BUILD_TESTS=OFF > "$work/wasm.log"
  cmake --build --preset wasm -j "$jobs" --target playground_page >> "$work/wasm.log"
  cmake --preset windows -DTOOLS_BUILD_TESTS=OFF > "$work/windows.log"
  cmake --build --preset windows -j "$jobs" --target windows_package >> "$work/windows.log"
) || { echo "FAIL: the second build failed; its logs are in $work" >&2; exit 1; }

second_wasm=$copy/build/wasm
second_windows=$copy/build/windows
failed=0
# same NAME FIRST SECOND
same() {
  if cmp -s "$2" "$3"; then
    echo "same bytes: $1"
  else
    echo "FAIL: $1 differs: $2 and $3"
    failed=1
  fi
}
same playground.html "$first_wasm/web/playground.html" "$second_wasm/web/playground.html"
same SHA256SUMS "$first_windows/SHA256SUMS" "$second_windows/SHA256SUMS"
same "$zip_name" "$first_windows/$zip_name" "$second_windows/$zip_name"
echo "first build:  $(sums_of "$first_windows")"
echo "second build: $(sums_of "$second_windows")"

if ((failed)); then
  # Which entries differ, unpacked side by side.
  rm -rf "$work/unpacked"
  for build in first second; do
    mkdir -p "$work/unpacked/$build"
    zip_dir=$first_windows
    [ $build = second ] && zip_dir=$second_windows
    (cd "$work/unpacked/$build" && cmake -E tar xf "$zip_dir/$zip_name") || true
  done
  diff -rq "$work/unpacked/first" "$work/unpacked/second" || true
  # The entries' times and sizes.
  diff <(python3 -m zipfile -l "$first_windows/$zip_name") <(python3 -m zipfile -l "$second_windows/$zip_name") || true
  echo "The second build is kept in $work"
  exit 1
fi
[ -n "$keep" ] || rm -rf "$work"
echo "== the second build gave the same bytes"
