#!/usr/bin/env bash
# Installs what the project needs from Debian's packages; does nothing when
# everything is there already.
#   install-deps.sh          native build and tests
#   install-deps.sh windows  also the MinGW-w64 cross compiler, Wine, Xvfb and
#                            the Japanese locale and fonts for the Windows tests
set -euo pipefail

packages=(cmake g++ make libgtest-dev libbenchmark-dev)
if [ "${1:-}" = windows ]; then
  packages+=(g++-mingw-w64-x86-64-posix mingw-w64-tools wine wine64 xvfb xauth xdotool
             imagemagick locales fonts-ipafont-gothic fonts-ipafont-mincho)
fi

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  sudo_cmd=()
  [ "$(id -u)" -ne 0 ] && sudo_cmd=(sudo)
  "${sudo_cmd[@]}" apt-get update -qq
  DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
