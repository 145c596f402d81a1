#!/usr/bin/env bash
# CadPreview.exe under Wine: runs Madrel.exe on a described selection as the
# host would and writes a picture with Madrel's four segments; then once
# more on the corners of a closed polyline of a DXF drawing (one at -0.0,
# which the selection writes 0), the result written as DXF, which ezdxf
# audits and reads back, its recorded extents those ezdxf measures; and
# once on a point layer of lines only, which runs nothing.
#
#   check_wine.sh WINE_SESSION_SCRIPT SESSION_DIR CADPREVIEW.exe MADREL.exe WORK_DIR
set -u
session_script=$1
session_dir=$2
preview=$3
madrel=$4
work=$5
rm -rf "$work" && mkdir -p "$work"
source "$(dirname "$0")/../test_lib.sh"

bash "$session_script" run "$session_dir" "$preview" run --point 0,0 --point 10,0 --point 5,10 \
  --out "$work/madrel.svg" "$madrel" /4 > "$work/log" 2>&1
status=$?
[ "$status" -eq 0 ] || fail "exit status $status: $(cat "$work/log")"
xmllint --noout "$work/madrel.svg" || fail "no well-formed picture"
lines=$(grep -c '^<line ' "$work/madrel.svg")
[ "$lines" -eq 4 ] || fail "$lines segments in the picture, expected Madrel's 4"
grep -q 'Madrel.exe /4' "$work/madrel.svg" || fail "no title"

# the triangle of a DXF drawing (LF line ends, as many programs write them)
# on the layer 三角, written in code page 932 as the header says; the
# command line names it as the user types it
header='0\nSECTION\n2\nHEADER\n9\n$DWGCODEPAGE\n3\nANSI_932\n0\nENDSEC\n'
printf "$header"'0\nSECTION\n2\nENTITIES\n0\nLWPOLYLINE\n8\n\x8e\x4f\x8a\x70\n90\n3\n70\n1\n10\n-0.0\n20\n-0.0\n10\n10\n20\n0\n10\n5\n20\n10\n0\nTEXT\n1\nnote\n0\nLINE\n8\nroad\n10\n0\n20\n0\n11\n1\n21\n1\n0\nENDSEC\n0\nEOF\n' \
  > "$work/triangle.dxf"
bash "$session_script" run "$session_dir" "$preview" run --dxf "$work/triangle.dxf" --point-layer 三角 \
  --work "$work/run" --out "$work/madrel.dxf" "$madrel" /4 > "$work/dxf.log" 2>&1
status=$?
[ "$status" -eq 0 ] || fail "DXF run: exit status $status: $(cat "$work/dxf.log")"
grep -q $'^hp1- 0 0\r$' "$work/run/temp.txt" || fail "DXF run: the vertex at -0.0 is not written 0: $(cat "$work/run/temp.txt")"
# (Wine speaks Japanese here, as a Japanese Windows does)
grep -q 'triangle.dxf: TEXT を 1 個読み飛ばしました' "$work/dxf.log" ||
  fail "DXF run: no note of the skipped text: $(cat "$work/dxf.log")"
/usr/bin/python3 - "$work/madrel.dxf" <<'PYTHON' || fail "DXF run: the DXF written is not Madrel's drawing"
import sys
import ezdxf
doc = ezdxf.readfile(sys.argv[1])
from ezdxf import bbox
ezdxf.options.use_matplotlib = False
lines = [e for e in doc.modelspace().query("LINE") if e.dxf.layer == "madrel"]
points = [e for e in doc.modelspace().query("POINT") if e.dxf.layer == "selection"]
print(f"{len(lines)} lines, {len(points)} picked points, audit errors {len(doc.audit().errors)}")
# the extents as ezdxf measures them, but for the descenders of the text
# (the writer takes a third of its height, ezdxf 0.333)
box = bbox.extents(doc.modelspace())
slack = 0.0005 * max((e.dxf.height for e in doc.modelspace().query("TEXT")), default=0.0)
extents = [doc.header.get("$EXTMIN", (None, None)), doc.header.get("$EXTMAX", (None, None))]
measured = [box.extmin, box.extmax]
same = all(written[i] is not None and abs(written[i] - m[i]) <= slack for written, m in zip(extents, measured)
           for i in (0, 1))
print(f"extents {extents}, measured {measured}")
sys.exit(0 if len(lines) == 4 and len(points) == 4 and not doc.audit().has_errors and same else 1)
PYTHON

# a point layer of lines only gives no picked point: nothing is run
bash "$session_script" run "$session_dir" "$preview" run --dxf "$work/triangle.dxf" --point-layer road \
  --work "$work/no-points" "$madrel" /4 > "$work/no-points.log" 2>&1
status=$?
[ "$status" -eq 1 ] || fail "point layer of lines: exit status $status: $(cat "$work/no-points.log")"
grep -q 'triangle.dxf: 指示点のレイヤ「road」には、点もポリラインの頂点もありません。何も実行していません' \
  "$work/no-points.log" || fail "point layer of lines: $(cat "$work/no-points.log")"
[ -e "$work/no-points/temp.txt" ] && fail "point layer of lines: Madrel was given a selection"
exit $failed
