#!/usr/bin/env bash
# The demo gallery: made from every sample, every picture well-formed and
# drawable, every tool sample's DXF drawing linked, and the page opened in a
# real browser (headless chromium), where it loads and every picture on it
# loads.
#
#   check_gallery.sh BUILD_DIR WORK_DIR
set -u
build=$1
work=$2
here=$(cd "$(dirname "$0")" && pwd)
source "$here/picture_lib.sh"
rm -rf "$work" && mkdir -p "$work"

bash "$here/../../scripts/make-gallery.sh" "$build" "$work/gallery" > "$work/make.log" 2>&1 ||
  fail "make-gallery.sh: $(cat "$work/make.log")"
tool_samples=$(find "$here/../../samples" -name args -type f | wc -l)
samples=$tool_samples
[ -f "$here/../../samples/tabbo/TabboMenu.txt" ] && samples=$((samples + 1))
pictures=$(find "$work/gallery" -name '*.svg' | wc -l)
[ "$samples" -eq "$pictures" ] || fail "$samples samples but $pictures pictures"
dxf_links=$(grep -c '<a href="[^"]*\.dxf">' "$work/gallery/index.html")
dxf_files=$(find "$work/gallery" -name '*.dxf' -size +0 | wc -l)
[ "$dxf_links" -eq "$tool_samples" ] && [ "$dxf_files" -eq "$dxf_links" ] ||
  fail "$dxf_links DXF links and $dxf_files DXF drawings for $tool_samples tool samples"
for svg in "$work/gallery"/*.svg; do
  valid_svg "$svg"
  render "$svg" "$work/$(basename "$svg" .svg).png"
done

# The page inside a frame of a checking page, which writes what it finds
# into its own body once everything has loaded; chromium prints that body.
cat > "$work/check.html" <<'HTML'
<!DOCTYPE html>
<html><body><iframe id="page" src="gallery/index.html"></iframe>
<script>
window.addEventListener("load", () => {
  const doc = document.getElementById("page").contentDocument;
  const images = doc ? Array.from(doc.images) : [];
  const broken = images.filter(i => !i.complete || i.naturalWidth === 0).map(i => i.getAttribute("src"));
  const out = document.createElement("pre");
  out.id = "verdict";
  out.textContent = "title=" + (doc ? doc.title : "none") + " images=" + images.length +
                    " broken=" + broken.length + (broken.length ? " " + broken.join(",") : "");
  document.body.appendChild(out);
});
</script></body></html>
HTML
profile=$(mktemp -d)
timeout 120 chromium --headless --no-sandbox --disable-gpu --disable-quic --no-first-run \
  --disable-background-networking --disable-component-update --disable-sync \
  --user-data-dir="$profile" --allow-file-access-from-files --virtual-time-budget=10000 \
  --dump-dom "file://$work/check.html" > "$work/dom.html" 2> "$work/chromium.log"
rm -rf "$profile"
verdict=$(sed -n 's/.*<pre id="verdict">\([^<]*\)<\/pre>.*/\1/p' "$work/dom.html")
echo "chromium: $verdict"
[[ "$verdict" == "title=CAD drawing tools: every sample images=$samples broken=0" ]] ||
  fail "the page or a picture on it did not load in chromium: ${verdict:-no verdict} (log: $work/chromium.log)"

exit $failed
