#!/usr/bin/env bash
# Builds the tools and runs each on its bundled sample selection, the way the
# host starts them, then shows the result file each one wrote.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-deps.sh
cmake --preset native > /dev/null
cmake --build --preset native -j "$(nproc)" > /dev/null

for sample in samples/*/; do
  tool=$(basename "$sample")
  program="build/native/$tool/$tool"
  [ -x "$program" ] || continue
  work=$(mktemp -d)
  cp "$sample/temp.txt" "$work/"
  mapfile -t args < "$sample/args"
  echo "== $tool ${args[*]}"
  (cd "$work" && "$OLDPWD/$program" "${args[@]}") || echo "(exit status $?)"
  if [ -f "$work/jwc_temp.txt" ]; then
    iconv -f CP932 -t UTF-8 "$work/jwc_temp.txt" | tr -d '\r'
  fi
  rm -rf "$work"
done
