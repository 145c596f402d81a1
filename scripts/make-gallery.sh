#!/usr/bin/env bash
# Runs every sample through its tool with the preview program and writes one
# picture per run, the run's drawing as DXF beside it, and one HTML page that
# shows them all with their options and messages and links the DXF drawings.
#
#   make-gallery.sh BUILD_DIR OUT_DIR [SAMPLES_DIR]
#
# A sample is a folder under SAMPLES_DIR (default: samples/) with `args` (the
# tool's options, one per line), `temp.txt` (the selection) and `title` (one
# line saying what it shows); the tool is the first folder of its path
# (samples/kessra/ticks runs kessra). The sample menu settings file
# samples/tabbo/TabboMenu.txt is drawn as the menu shows it, with its problems.
# The page that tries the tools, playground.html, is copied beside the
# pictures and linked at the top when the WebAssembly build has made it
# (PLAYGROUND_PAGE, by default build/wasm/web/playground.html); without it
# the gallery says how to make it.
# Exits 1 when a picture is missing.
set -euo pipefail
build=$(cd "$1" && pwd)
out=$(mkdir -p "$2" && cd "$2" && pwd)
root=$(cd "$(dirname "$0")/.." && pwd)
samples=$(cd "${3:-$root/samples}" && pwd)
preview="$build/preview/cadpreview"
playground=${PLAYGROUND_PAGE:-$root/build/wasm/web/playground.html}
rm -f "$out"/*.svg "$out"/*.dxf "$out"/index.html "$out"/playground.html

html_escape() { sed -e 's/&/\&amp;/g' -e 's/</\&lt;/g' -e 's/>/\&gt;/g' -e 's/"/\&quot;/g'; }

page="$out/index.html"
cat > "$page" <<'HEAD'
<!DOCTYPE html>
<html lang="en">
<head>
<meta charset="utf-8">
<title>CAD drawing tools: every sample</title>
<style>
body { font-family: sans-serif; margin: 2em; background: #f4f4f4; }
section { background: #fff; padding: 1em; margin-bottom: 1.5em; max-width: 760px; }
h2 { font-size: 1.1em; margin: 0 0 .3em; }
code, pre { background: #eee; padding: .1em .3em; }
pre { white-space: pre-wrap; }
img { display: block; max-width: 100%; border: 1px solid #ddd; margin-top: .5em; }
</style>
</head>
<body>
<h1>CAD drawing tools: every sample</h1>
<p>Each picture shows the selection in grey (picked points with their keys,
selected segments and arcs) and what the tool wrote in black, y up as in the
host. Below the drawing: the tool's message line and anything it reported.</p>
HEAD
if [ -f "$playground" ]; then
  cp "$playground" "$out/playground.html"
  echo '<p><a href="playground.html">Try the tools on your own geometry</a> (playground.html: the very tools in the browser, with a menu editor; it opens offline too)</p>' >> "$page"
else
  echo "no page that tries the tools ($playground): build the wasm preset to have it in the gallery" >&2
fi

failed=0
while IFS= read -r args_file; do
  sample=$(dirname "$args_file")
  relative=${sample#"$samples"/}
  tool=${relative%%/*}
  name=${relative//\//-}
  mapfile -t args < "$args_file"
  title=$(cat "$sample/title" 2>/dev/null || echo "$relative")
  set +e
  messages=$("$preview" run --selection "$sample/temp.txt" --out "$out/$name.svg" "$build/$tool/$tool" "${args[@]}" 2>&1)
  status=$?
  set -e
  if [ ! -s "$out/$name.svg" ]; then
    echo "no picture for $relative: $messages" >&2
    failed=1
  fi
  # the same run's drawing as DXF, for any CAD program
  if ! "$preview" run --selection "$sample/temp.txt" --out "$out/$name.dxf" "$build/$tool/$tool" "${args[@]}" \
       > /dev/null 2>&1 && [ "$status" = 0 ]; then
    echo "no DXF drawing for $relative" >&2
    failed=1
  fi
  {
    echo "<section id=\"$name\">"
    echo "<h2>$(html_escape <<< "$title")</h2>"
    echo "<p><code>$(html_escape <<< "$tool ${args[*]}")</code> on <code>samples/$(html_escape <<< "$relative")/temp.txt</code>, exit status $status</p>"
    [ -n "$messages" ] && echo "<pre>$(html_escape <<< "$messages")</pre>"
    echo "<img src=\"$name.svg\" alt=\"$(html_escape <<< "$tool ${args[*]}")\">"
    [ -s "$out/$name.dxf" ] && echo "<p><a href=\"$name.dxf\">$name.dxf</a>: the same drawing as DXF, for any CAD program</p>"
    echo "</section>"
  } >> "$page"
done < <(find "$samples" -name args -type f | LC_ALL=C sort)

menu="$samples/tabbo/TabboMenu.txt"
if [ -f "$menu" ]; then
  set +e
  # picture and command paths are relative to the folder the menu runs in
  messages=$(cd "$(dirname "$menu")" && "$preview" menu --out "$out/tabbo-menu.svg" "$(basename "$menu")" 2>&1)
  status=$?
  set -e
  [ -s "$out/tabbo-menu.svg" ] || { echo "no picture for the sample menu: $messages" >&2; failed=1; }
  {
    echo "<section id=\"tabbo-menu\" style=\"max-width: none\">"
    echo "<h2>The sample menu settings file, every tab as the menu shows it</h2>"
    echo "<p><code>cadpreview menu TabboMenu.txt</code> in <code>samples/tabbo/</code>, exit status $status</p>"
    [ -n "$messages" ] && echo "<pre>$(html_escape <<< "$messages")</pre>"
    echo "<img src=\"tabbo-menu.svg\" alt=\"the sample menu\">"
    echo "</section>"
  } >> "$page"
fi

echo "</body>" >> "$page"
echo "</html>" >> "$page"
exit $failed
