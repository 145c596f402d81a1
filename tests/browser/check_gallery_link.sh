#!/usr/bin/env bash
# The gallery of the native build links the page that tries the tools: the
# page copied beside the pictures, byte for byte, and a link to it at the top.
#
#   check_gallery_link.sh NATIVE_BUILD_DIR PAGE WORK_DIR
set -u
native=$1
page=$2
work=$3
source "$(dirname "$0")/../preview/picture_lib.sh"
rm -rf "$work" && mkdir -p "$work"

PLAYGROUND_PAGE=$page bash "$(dirname "$0")/../../scripts/make-gallery.sh" "$native" "$work" > "$work.log" 2>&1 ||
  fail "make-gallery.sh: $(cat "$work.log")"
cmp -s "$page" "$work/playground.html" || fail "the gallery's playground.html is not the page built"
grep -q '<a href="playground.html">' "$work/index.html" || fail "the gallery does not link playground.html"
[ $failed = 0 ] && echo "1 passed, 0 failed"
exit $failed
