#!/usr/bin/env bash
# Installs what the project needs from Debian's packages; does nothing when
# everything is there already.
#   install-deps.sh          native build and tests, and the benchmarks (only
#                            these: test.sh --native-only)
#   install-deps.sh fuzz     also clang and libFuzzer for the fuzz targets
#   install-deps.sh wasm     also emscripten (and node) for the WebAssembly build,
#                            chromium's driver and selenium for its page
#   install-deps.sh windows  everything CI needs: what "fuzz" and "wasm" add,
#                            the MinGW-w64 cross compiler, Wine, Xvfb and the
#                            Japanese locale and fonts for the Windows tests,
#                            clang's indexer for the caller check and
#                            clang-format for the format check
set -euo pipefail

mode=${1:-}
case "$mode" in
  "" | fuzz | wasm | windows) ;;
  *) echo "usage: $0 [fuzz|wasm|windows]" >&2; exit 2 ;;
esac

# fast_float (header-only) reads numbers in every build, the cross builds
# included: they take its headers from here.
packages=(cmake g++ make libgtest-dev libbenchmark-dev libfast-float-dev
          # the preview's pictures: checked by an XML parser, a renderer, a
          # browser; their pixels read back, Japanese captions drawn
          libxml2-utils librsvg2-bin chromium imagemagick fonts-ipafont-gothic
          # the preview's DXF drawings: read, written and audited by ezdxf,
          # printed by LibreCAD's dxf2pdf (Qt's offscreen platform comes with
          # it), the page read back as pixels by pdftoppm
          python3-ezdxf librecad poppler-utils
          # the reader of the guides' examples and glossary
          python3)
if [ "$mode" = fuzz ] || [ "$mode" = windows ]; then
  packages+=(clang libclang-rt-14-dev libfuzzer-14-dev)
fi
if [ "$mode" = wasm ] || [ "$mode" = windows ]; then
  # emscripten brings clang, binaryen, node and node's acorn; a node of
  # another origin serves as well (the wasm build points NODE_PATH at
  # Debian's node modules).
  packages+=(emscripten
             # the page that tries the tools, driven in chromium: the driver of
             # the same source package as the browser, and Python's selenium
             chromium-driver python3-selenium)
fi
if [ "$mode" = windows ]; then
  packages+=(g++-mingw-w64-x86-64-posix mingw-w64-tools wine wine64 xvfb xauth xdotool
             imagemagick locales fonts-ipafont-gothic fonts-ipafont-mincho
             # the X extensions Wine's display driver loads when present
             libxrender1 libxrandr2 libxi6 libxcursor1 libxfixes3 libxcomposite1 libxinerama1
             # c-index-test, which scripts/check-callers.py reads both builds with
             clang-tools
             # scripts/check-format.sh
             clang-format)
fi

sudo_cmd=()
[ "$(id -u)" -ne 0 ] && sudo_cmd=(sudo)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  "${sudo_cmd[@]}" apt-get update -qq
  DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

# Generates the locale $1 (e.g. ja_JP.UTF-8) unless it is there.
ensure_locale() {
  local name=$1
  # locale -a lists ja_JP.UTF-8 as ja_JP.utf8.
  locale -a 2>/dev/null | grep -qix "${name%.UTF-8}\.utf-\?8" && return 0
  echo "Generating the locale $name"
  if grep -q "^# *$name UTF-8" /etc/locale.gen; then
    "${sudo_cmd[@]}" sed -i "s/^# *$name UTF-8/$name UTF-8/" /etc/locale.gen
  elif ! grep -q "^$name UTF-8" /etc/locale.gen; then
    echo "$name UTF-8" | "${sudo_cmd[@]}" tee -a /etc/locale.gen > /dev/null
  fi
  "${sudo_cmd[@]}" locale-gen
}

# Wine takes its ANSI code page from the locale: ja_JP.UTF-8 gives 932, the
# code page of the Windows the host runs on; en_US.UTF-8 gives 1252, the one
# case run in it shows that the messages read right on any Windows.
if [ "$mode" = windows ]; then
  ensure_locale ja_JP.UTF-8
  ensure_locale en_US.UTF-8
fi
