#!/usr/bin/python3
"""The preview's DXF exchange checked by real peers.

    check_dxf_peers.py ezdxf CADPREVIEW BUILD_DIR SAMPLES_DIR WORK_DIR
    check_dxf_peers.py librecad WORK_DIR

ezdxf: drawings that ezdxf writes (release 12 with code page 932 texts,
release 2018 in UTF-8; lines, arcs, circles, polylines of both kinds with
bulges, closed ones, Japanese layer names) go through every tool with
"run --dxf" and must give the very result bytes of a run on the same
selection written by hand; every DXF the preview writes (those runs, every
sample, one "draw") must pass ezdxf's audit with nothing to fix, each of
its entities must hold the numbers of the result or selection line it came
from, and its header's extents must be those ezdxf measures. Where
LibreCAD is installed, two drawings of its own go through the tools too
(see check_librecad_drawings). The DXF files written stay in WORK_DIR/dxf
for the second step.

librecad: LibreCAD's headless dxf2pdf prints every DXF the first step
wrote (each sample's, and each tool's on ezdxf's drawings; monochrome, at a
known scale, centered on the page); pdftoppm turns the page into pixels,
which must be inked where the figures run and blank away from them; then
once more placed by the header's extents alone, as a program that opens a
drawing at its recorded extents would, where all the ink must lie within
them (see check_librecad_extents); and where a DXF holds Japanese texts,
LibreCAD must draw their very characters with their own glyphs (see
check_librecad_texts).
"""
import math
import os
import shutil
import subprocess
import sys

import ezdxf
from ezdxf import bbox

ezdxf.options.use_matplotlib = False  # a text measured by ezdxf's monospaced font, wherever this runs

failed = False


def fail(message):
    global failed
    failed = True
    print("FAIL: " + message)


# --- the files of a run ---------------------------------------------------

def read_lines(path):
    with open(path, "rb") as f:
        return [l for l in f.read().split(b"\r\n") if l]


def result_figures(path):
    """The figures of a result file by kind, in file order; arcs with their
    angles turned, as (cx, cy, r, start, sweep) or (cx, cy, r) for a circle."""
    figures = {"LINE": [], "POINT": [], "ARC": [], "CIRCLE": [], "SOLID": [], "TEXT": []}
    for line in read_lines(path):
        fields = line.split()
        key = fields[0]
        if key.startswith(b"h#"):
            figures["TEXT"].append(line[line.index(b"h#") + 2:].decode("cp932"))
        elif key == b"hd":
            continue
        elif key == b"pt":
            figures["POINT"].append(tuple(float(f) for f in fields[1:3]))
        elif key == b"sl":
            n = [float(f) for f in fields[1:9]]
            figures["SOLID"].append([(n[0], n[1]), (n[2], n[3]), (n[4], n[5]), (n[6], n[7])])
        elif key == b"ci":
            add_arc(figures, [float(f) for f in fields[1:]])
        else:
            figures["LINE"].append(tuple(float(f) for f in fields[0:4]))
    return figures


def add_arc(figures, n):
    if len(n) == 3:
        figures["CIRCLE"].append(tuple(n))
        return
    turn = n[6] if len(n) > 6 else 0.0
    start, end = n[3] + turn, n[4] + turn
    sweep = math.fmod(end - start, 360.0)
    if sweep < 0:
        sweep += 360.0
    if sweep == 0 and end != start:
        sweep = 360.0
    if sweep == 360.0:
        figures["CIRCLE"].append(tuple(n[0:3]))
    else:
        figures["ARC"].append((n[0], n[1], n[2], start, sweep))


def selection_figures(path):
    figures = {"LINE": [], "POINT": [], "ARC": [], "CIRCLE": [], "SOLID": [], "TEXT": []}
    for line in read_lines(path):
        fields = line.split()
        if line.startswith(b" "):
            figures["LINE"].append(tuple(float(f) for f in fields[0:4]))
        elif fields[0] == b"ci":
            add_arc(figures, [float(f) for f in fields[1:8]])
        elif line.startswith(b"hp"):
            figures["POINT"].append(tuple(float(f) for f in fields[1:3]))
    return figures


# --- a DXF against the files it came from ---------------------------------

def same_angle(a, b):
    return abs(math.remainder(a - b, 360.0)) < 1e-9


def entity_numbers_match(kind, e, expected):
    d = e.dxf
    if kind == "LINE":
        return (d.start.x, d.start.y, d.end.x, d.end.y) == expected
    if kind == "POINT":
        return (d.location.x, d.location.y) == expected
    if kind == "CIRCLE":
        return (d.center.x, d.center.y, d.radius) == expected
    if kind == "ARC":
        cx, cy, r, start, sweep = expected
        return ((d.center.x, d.center.y, d.radius) == (cx, cy, r) and same_angle(d.start_angle, start)
                and abs((d.end_angle - d.start_angle) - sweep) < 1e-9)
    if kind == "SOLID":
        corners = [(v.x, v.y) for v in (d.vtx0, d.vtx1, d.vtx3, d.vtx2)]  # DXF runs 1, 2, 4, 3
        return corners == expected
    if kind == "TEXT":
        return d.text == expected
    return False


def check_layer(name, doc, layer, figures):
    msp = doc.modelspace()
    for kind, expected in figures.items():
        entities = [e for e in msp.query(kind) if e.dxf.layer == layer]
        if len(entities) != len(expected):
            fail(f"{name}: {len(entities)} {kind} on layer {layer}, expected {len(expected)}")
            continue
        for e, x in zip(entities, expected):
            if not entity_numbers_match(kind, e, x):
                fail(f"{name}: {kind} on layer {layer} holds other numbers than {x}")
                break


def check_extents(name, doc):
    """The header's $EXTMIN and $EXTMAX are the extents of every entity as
    ezdxf measures them: figures exactly (an arc flattened to within its
    tolerance), a text as a monospaced font of square characters draws it
    (descenders 0.333 of its height; the writer takes a third)."""
    header = doc.header
    if "$EXTMIN" not in header or "$EXTMAX" not in header:
        fail(f"{name}: no $EXTMIN and $EXTMAX in the header")
        return
    box = bbox.extents(doc.modelspace())
    heights = [e.dxf.height for e in doc.modelspace().query("TEXT")]
    size = max(abs(v) for v in (*box.extmin, *box.extmax, 1.0))
    slack = 1e-9 * size + 0.0005 * max(heights, default=0.0)
    for side, written, measured in (("min", header["$EXTMIN"], box.extmin), ("max", header["$EXTMAX"], box.extmax)):
        if any(abs(written[axis] - measured[axis]) > slack for axis in (0, 1)):
            fail(f"{name}: $EXT{side.upper()} {tuple(written)[:2]}, but ezdxf measures {tuple(measured)[:2]}")


def check_dxf(name, dxf_path, tool_layer, result_path, selection_path):
    try:
        doc = ezdxf.readfile(dxf_path)
    except Exception as error:  # any failure to read is the finding
        fail(f"{name}: ezdxf cannot read {dxf_path}: {error}")
        return
    auditor = doc.audit()
    if auditor.has_errors:
        fail(f"{name}: ezdxf's audit finds {len(auditor.errors)} errors: {auditor.errors[:3]}")
    if auditor.has_fixes:  # such as a text whose style the table lacks
        fail(f"{name}: ezdxf's audit fixes {len(auditor.fixes)} things: {[f.message for f in auditor.fixes[:3]]}")
    if doc.dxfversion != "AC1009" or doc.encoding != "cp932":
        fail(f"{name}: {doc.dxfversion} in {doc.encoding}, expected AC1009 in cp932")
    layers = {e.dxf.layer for e in doc.modelspace()}
    expected_layers = {tool_layer} | ({"selection"} if selection_path else set())
    if not layers <= expected_layers:
        fail(f"{name}: entities on layers {sorted(layers)}, expected only {sorted(expected_layers)}")
    check_extents(name, doc)
    check_layer(name, doc, tool_layer, result_figures(result_path))
    if selection_path:
        check_layer(name, doc, "selection", selection_figures(selection_path))


# --- drawings of ezdxf's own, through every tool ----------------------------

HEADER = "hs" + " 1" * 16 + "\r\nlg0\r\n"


def road_drawing(doc, modern):
    """Kessra's path: a picked point, a line, a quarter arc, a polyline with
    a half turn each way; a circle (no element of a path), an excluded layer
    whose line would break the path, and what no tool takes."""
    msp = doc.modelspace()
    msp.add_point((0, 0), dxfattribs={"layer": "点"})
    msp.add_line((0, 0), (4000, 0), dxfattribs={"layer": "道路"})
    msp.add_arc((4000, 3000), 3000, 270, 360, dxfattribs={"layer": "道路"})
    msp.add_line((100, 100), (200, 900), dxfattribs={"layer": "除外"})
    points = [(7000, 3000, 0), (7000, 6000, 1), (7000, 8000, 0), (5000, 8000, 0)]
    if modern:
        msp.add_lwpolyline(points, format="xyb", dxfattribs={"layer": "道路"})
    else:
        polyline = msp.add_polyline2d([(x, y) for x, y, _ in points], dxfattribs={"layer": "道路"})
        for vertex, (_, _, bulge) in zip(polyline.vertices, points):
            vertex.dxf.bulge = bulge
    old = msp.add_polyline2d([(5000, 8000), (3000, 8000), (3000, 7000)], dxfattribs={"layer": "道路2"})
    old.vertices[0].dxf.bulge = -1
    msp.add_circle((9000, 9000), 500, dxfattribs={"layer": "道路"})
    msp.add_text("注記", dxfattribs={"layer": "道路"})
    block = doc.blocks.new("扉")
    block.add_line((0, 0), (1, 1))
    msp.add_blockref("扉", (0, 0), dxfattribs={"layer": "道路"})
    msp.add_polyline3d([(0, 0, 0), (1, 1, 1)], dxfattribs={"layer": "道路"})


ROAD_SELECTION = (HEADER + "hp1- 0 0\r\n 0 0 4000 0\r\nci 4000 3000 3000 270 360 1 0\r\n 7000 3000 7000 6000\r\n"
                  "ci 7000 7000 1000 -90 90 1 0\r\n 7000 8000 5000 8000\r\n"
                  "ci 4000 8000 1000 180 0 1 0\r\n 3000 8000 3000 7000\r\nci 9000 9000 500\r\n")


def closed_polyline(doc, layer, points, modern):
    msp = doc.modelspace()
    if modern:
        msp.add_lwpolyline(points, close=True, dxfattribs={"layer": layer})
    else:
        msp.add_polyline2d(points, close=True, dxfattribs={"layer": layer})


def triangle_drawing(doc, modern):
    closed_polyline(doc, "三角", [(0, 0), (6000, 0), (2000, 4000)], modern)


def arrow_drawing(doc, modern):
    doc.modelspace().add_polyline2d([(0, 0), (3000, 0), (3000, 2000)], dxfattribs={"layer": "矢印"})


def outline_drawing(doc, modern):
    closed_polyline(doc, "外形", [(0, 0), (12000, 0), (12000, 8000), (0, 8000)], modern)


# name, the drawing, the preview's options, the tool and its options, the
# selection by hand, the notes the run must print
CASES = [
    ("kessra-road", road_drawing, ["--layer", "道路", "--layer", "道路2", "--point-layer", "点"], "kessra", ["/D7"],
     ROAD_SELECTION, ["skipped 1 TEXT", "skipped 1 INSERT", "skipped 1 POLYLINE (3D)"]),
    ("kessra-ticks", road_drawing, ["--scale", "100", "--layer", "道路", "--layer", "道路2", "--point-layer", "点"],
     "kessra", ["/T5-2"], ROAD_SELECTION.replace("hs 1 1 1 1", "hs 100 1 1 1"), []),
    ("madrel-triangle", triangle_drawing, ["--point-layer", "三角"], "madrel", ["/12"],
     HEADER + "hp1- 0 0\r\nhp2 6000 0\r\nhp3 2000 4000\r\n", []),
    ("fendra-arrow", arrow_drawing, ["--point-layer", "矢印"], "fendra", ["/30", "/5"],
     HEADER + "hp1- 0 0\r\nhp2- 3000 0\r\nhp3- 3000 2000\r\n", []),
    ("lumo-outline", outline_drawing, ["--point-layer", "外形"], "lumo", ["/150..100..1"],
     HEADER + "hp1- 0 0\r\nhp2- 12000 0\r\nhp3- 12000 8000\r\nhp4- 0 8000\r\nhp5- 0 0\r\n", []),
]

VERSIONS = [("R12", "cp932", False), ("R2018", "utf8", True)]


def run_preview(preview, arguments, log):
    with open(log, "wb") as err:
        # its messages are matched in English, whatever the locale
        return subprocess.run([preview] + arguments, stdout=subprocess.DEVNULL, stderr=err, timeout=120,
                              env=dict(os.environ, LC_ALL="C.UTF-8")).returncode


def check_ezdxf_drawings(preview, build, work, written):
    for version, encoding, modern in VERSIONS:
        for name, draw, options, tool, tool_options, selection, notes in CASES:
            case = f"{name}-{version}"
            folder = os.path.join(work, case)
            os.makedirs(folder)
            doc = ezdxf.new(version)
            if not modern:
                doc.encoding = "cp932"  # as Japanese CAD programs write release 12
            draw(doc, modern)
            drawing = os.path.join(folder, "drawing.dxf")
            doc.saveas(drawing)
            with open(os.path.join(folder, "hand.txt"), "wb") as f:
                f.write(selection.encode("cp932"))
            program = os.path.join(build, tool, tool)
            out = os.path.join(work, "dxf", case + ".dxf")
            by_dxf = run_preview(preview, ["run", "--dxf", drawing] + options + ["--work", folder + "/dxf", "--out",
                                           out, program] + tool_options, folder + "/dxf.err")
            by_hand = run_preview(preview, ["run", "--selection", folder + "/hand.txt", "--work", folder + "/hand",
                                            "--out", folder + "/hand.svg", program] + tool_options,
                                  folder + "/hand.err")
            messages = open(folder + "/dxf.err", encoding="utf-8", errors="replace").read()
            if by_dxf != 0 or by_hand != 0:
                fail(f"{case}: exit status {by_dxf} from the DXF, {by_hand} by hand: {messages}")
                continue
            for note in notes:
                if f"drawing.dxf: {note}\n" not in messages:
                    fail(f"{case}: no note \"{note}\" among: {messages}")
            result = open(folder + "/dxf/jwc_temp.txt", "rb").read()
            if result != open(folder + "/hand/jwc_temp.txt", "rb").read():
                fail(f"{case}: the result from the DXF differs from the result by hand (see {folder})")
            if len(result) < 40:
                fail(f"{case}: a result of {len(result)} bytes draws nothing worth comparing")
            written.append((case, out, tool, folder + "/dxf/jwc_temp.txt", folder + "/dxf/temp.txt"))


def check_samples(preview, build, samples, work, written):
    for root, _, files in sorted(os.walk(samples)):
        if "args" not in files:
            continue
        relative = os.path.relpath(root, samples)
        tool = relative.split(os.sep)[0]
        name = relative.replace(os.sep, "-")
        folder = os.path.join(work, "sample-" + name)
        arguments = open(os.path.join(root, "args")).read().split("\n")
        arguments = [a for a in arguments if a]
        out = os.path.join(work, "dxf", name + ".dxf")
        status = run_preview(preview, ["run", "--selection", os.path.join(root, "temp.txt"), "--work", folder, "--out",
                                       out, os.path.join(build, tool, tool)] + arguments, folder + ".err")
        if status != 0:
            fail(f"sample {name}: exit status {status}")
            continue
        written.append((name, out, tool, folder + "/jwc_temp.txt", folder + "/temp.txt"))
    # an existing result file: its figures on the layer "result"
    case, _, _, result, selection = written[-1]
    out = os.path.join(work, "draw.dxf")
    if run_preview(preview, ["draw", "--selection", selection, "--out", out, result], work + "/draw.err") != 0:
        fail("draw: exit status not 0")
    check_dxf("draw " + case, out, "result", result, selection)


# Two drawings of LibreCAD's own (Debian's librecad package), where it is
# installed: a hatch pattern whose one layer holds lines only, and a water
# tank of two closed polylines that turn straight back on themselves.
LIBRECAD_HATCH = "/usr/share/librecad/patterns/iso03w100a.dxf"
LIBRECAD_TANK = "/usr/share/librecad/library/plan/air_water/wt8.dxf"


def check_librecad_drawings(preview, build, work):
    """The hatch pattern's layer of lines, named as the point layer, gives no
    picked point: no tool is run, and the message says why. Lumo's band along
    the tank turns back at corners that lie near 2e18: a run that writes DXF
    holds every figure (checked as every DXF is), a run that draws a picture
    names the figures it leaves out; neither fails."""
    if not (os.path.exists(LIBRECAD_HATCH) and os.path.exists(LIBRECAD_TANK)):
        print("LibreCAD's drawings are not installed: not run on them")
        return
    for tool in ("kessra", "madrel", "fendra", "lumo"):
        folder = os.path.join(work, "hatch-" + tool)
        status = run_preview(preview, ["run", "--dxf", LIBRECAD_HATCH, "--point-layer", "default", "--work", folder,
                                       os.path.join(build, tool, tool), "/1"], folder + ".err")
        messages = open(folder + ".err", encoding="utf-8", errors="replace").read()
        expected = (f"cadpreview: {LIBRECAD_HATCH}: the point layer \"default\" holds no point or polyline vertex; "
                    "nothing was run\n")
        if status != 1 or expected not in messages or os.path.exists(os.path.join(folder, "temp.txt")):
            fail(f"hatch through {tool}: exit status {status}, {tool} given a selection: "
                 f"{os.path.exists(os.path.join(folder, 'temp.txt'))}: {messages}")
    folder = os.path.join(work, "tank")
    out = os.path.join(work, "tank.dxf")
    lumo = [os.path.join(build, "lumo", "lumo"), "/150..100..1"]
    status = run_preview(preview, ["run", "--dxf", LIBRECAD_TANK, "--point-layer", "0", "--work", folder, "--out", out]
                         + lumo, folder + ".err")
    if status != 0:
        fail(f"tank as DXF: exit status {status}: {open(folder + '.err').read()}")
    check_dxf("tank", out, "lumo", folder + "/jwc_temp.txt", folder + "/temp.txt")
    status = run_preview(preview, ["run", "--dxf", LIBRECAD_TANK, "--point-layer", "0", "--out", folder + ".svg"]
                         + lumo, folder + "-svg.err")
    left_out = [line for line in open(folder + "-svg.err").read().splitlines()
                if line.endswith("is larger than 1e12 in size; the figure is left out of the picture")]
    if status != 0 or not left_out:
        fail(f"tank as a picture: exit status {status}, {len(left_out)} figures named as left out")
    print(f"LibreCAD's drawings: the hatch runs nothing, the tank's {len(left_out)} far figures are in its DXF")


def check_ezdxf(preview, build, samples, work):
    shutil.rmtree(work, ignore_errors=True)
    os.makedirs(os.path.join(work, "dxf"))
    written = []
    check_ezdxf_drawings(preview, build, work, written)
    check_samples(preview, build, samples, work, written)
    for name, dxf_path, tool, result, selection in written:
        check_dxf(name, dxf_path, tool, result, selection)
    check_librecad_drawings(preview, build, work)
    print(f"ezdxf: {len(written)} DXF drawings checked")
    with open(os.path.join(work, "dxf", "written.txt"), "w") as f:
        for name, dxf_path, tool, result, selection in written:
            f.write(f"{dxf_path}\n")


# --- LibreCAD ---------------------------------------------------------------

DOTS_PER_MM = 2  # pixels per millimeter of the printed page
FIGURES_MM = (150.0, 150.0)  # the room the figures are scaled into, on a page of A4 or more


def read_pgm(path):
    with open(path, "rb") as f:
        data = f.read()
    magic, size, depth, pixels = data.split(b"\n", 3)
    width, height = (int(v) for v in size.split())
    return width, height, pixels


def figures_of(doc):
    """Lines, arcs (cx, cy, r, start, end), solids and points of a DXF
    drawing (LibreCAD draws a point as a dot too small to look for)."""
    lines, arcs, solids, points = [], [], [], []
    for e in doc.modelspace():
        kind = e.dxftype()
        if kind == "LINE":
            lines.append((e.dxf.start.x, e.dxf.start.y, e.dxf.end.x, e.dxf.end.y))
        elif kind == "ARC":
            arcs.append((e.dxf.center.x, e.dxf.center.y, e.dxf.radius, e.dxf.start_angle, e.dxf.end_angle))
        elif kind == "CIRCLE":
            arcs.append((e.dxf.center.x, e.dxf.center.y, e.dxf.radius, 0.0, 360.0))
        elif kind == "SOLID":
            corners = [(v.x, v.y) for v in (e.dxf.vtx0, e.dxf.vtx1, e.dxf.vtx3, e.dxf.vtx2)]
            solids.append(corners)
            lines += [(a[0], a[1], b[0], b[1]) for a, b in zip(corners, corners[1:] + corners[:1])]
        elif kind == "POINT":
            points.append((e.dxf.location.x, e.dxf.location.y))
    return lines, arcs, solids, points


def on_arc(arc, degrees):
    cx, cy, r, start, end = arc
    sweep = (end - start) % 360.0 or 360.0
    return (degrees - start) % 360.0 <= sweep


def distance_to_figures(x, y, lines, arcs, solids, points):
    best = math.inf
    for x1, y1, x2, y2 in lines:
        dx, dy = x2 - x1, y2 - y1
        t = 0.0 if dx == dy == 0 else max(0.0, min(1.0, ((x - x1) * dx + (y - y1) * dy) / (dx * dx + dy * dy)))
        best = min(best, math.hypot(x - x1 - t * dx, y - y1 - t * dy))
    for arc in arcs:
        cx, cy, r, start, end = arc
        if on_arc(arc, math.degrees(math.atan2(y - cy, x - cx))):
            best = min(best, abs(math.hypot(x - cx, y - cy) - r))
        for a in (start, end):
            best = min(best, math.hypot(x - cx - r * math.cos(math.radians(a)), y - cy - r * math.sin(math.radians(a))))
    for corners in solids:
        inside = True
        for (ax, ay), (bx, by) in zip(corners, corners[1:] + corners[:1]):
            inside = inside and (bx - ax) * (y - ay) - (by - ay) * (x - ax) >= 0
        inside = inside or all((bx - ax) * (y - ay) - (by - ay) * (x - ax) <= 0
                               for (ax, ay), (bx, by) in zip(corners, corners[1:] + corners[:1]))
        best = 0.0 if inside else best  # its edges are among the lines
    for px, py in points:
        best = min(best, math.hypot(x - px, y - py))
    return best


def ink_corner(width, height, pixels):
    """The leftmost column and the top row that hold ink."""
    left, top = width, height
    for row in range(height):
        line = pixels[row * width:(row + 1) * width]
        dark = [column for column, value in enumerate(line) if value < 128]
        if dark:
            top = min(top, row)
            left = min(left, dark[0])
    return left, top


def check_librecad_page(dxf_path, work):
    name = os.path.splitext(os.path.basename(dxf_path))[0]
    doc = ezdxf.readfile(dxf_path)
    box = bbox.extents(e for e in doc.modelspace() if e.dxftype() != "TEXT")
    if not box.has_data:
        print(f"librecad {name}: no line, arc or solid to look for")
        return
    scale = min(FIGURES_MM[0] / max(box.size.x, 1e-9), FIGURES_MM[1] / max(box.size.y, 1e-9))
    page = librecad_page(dxf_path, scale, work, DOTS_PER_MM)
    if page is None:
        return
    # LibreCAD centers the whole drawing, texts included, whose size depends
    # on its fonts; the figures' upper left corner is found by its ink (the
    # texts stand below the figures, from their left edge on; every point is
    # a dot)
    left, top = ink_corner(*page)

    def to_pixel(x, y):
        return (left + (x - box.extmin.x) * scale * DOTS_PER_MM, top + (box.extmax.y - y) * scale * DOTS_PER_MM)

    check_librecad_figures(name, page, scale, box, figures_of(doc), to_pixel)
    check_librecad_texts(name, dxf_path, scale, work)


# A drawing opened at its recorded extents: they are scaled into the room for
# the figures, their lower left corner this far from the page's.
EXTENTS_MARGIN_MM = 20.0


def check_librecad_extents(dxf_path, work):
    """A program that opens a drawing at its recorded extents shows all of
    it. The test plays such a program: LibreCAD's page is set from the
    header's $EXTMIN and $EXTMAX alone (the scale that fits them into the
    room for the figures, and the drawing's origin where that puts their
    lower left corner, as $PINSBASE; neither --fit nor --center, so LibreCAD
    measures nothing itself). All the ink it prints, the texts in its own
    font included, must lie within the extents, and every figure where the
    extents put it."""
    name = os.path.splitext(os.path.basename(dxf_path))[0]
    doc = ezdxf.readfile(dxf_path)
    if "$EXTMIN" not in doc.header or "$EXTMAX" not in doc.header:
        fail(f"librecad {name}: no $EXTMIN and $EXTMAX to open the drawing at")
        return
    low, high = doc.header["$EXTMIN"], doc.header["$EXTMAX"]
    scale = min(FIGURES_MM[0] / max(high[0] - low[0], 1e-9), FIGURES_MM[1] / max(high[1] - low[1], 1e-9))
    base = (EXTENTS_MARGIN_MM - low[0] * scale, EXTENTS_MARGIN_MM - low[1] * scale)
    dxf = open(dxf_path, "rb").read()
    header_end = dxf.index(b"\r\n0\r\nENDSEC\r\n") + 2
    insertion = f"9\r\n$PINSBASE\r\n10\r\n{base[0]!r}\r\n20\r\n{base[1]!r}\r\n30\r\n0\r\n".encode("ascii")
    folder = os.path.join(work, "extents")
    os.makedirs(folder, exist_ok=True)
    opened = os.path.join(folder, name + ".dxf")
    with open(opened, "wb") as f:
        f.write(dxf[:header_end] + insertion + dxf[header_end:])
    page = librecad_page(opened, scale, folder, DOTS_PER_MM, center=False)
    if page is None:
        return
    width, height, pixels = page

    def to_pixel(x, y):
        return ((EXTENTS_MARGIN_MM + (x - low[0]) * scale) * DOTS_PER_MM,
                height - (EXTENTS_MARGIN_MM + (y - low[1]) * scale) * DOTS_PER_MM)

    (left, top), (right, bottom) = to_pixel(low[0], high[1]), to_pixel(high[0], low[1])
    reach = 3  # a line's width and a pixel's rounding
    outside = [(i % width, i // width) for i, value in enumerate(pixels) if value < 128 and not (
        left - reach <= i % width <= right + reach and top - reach <= i // width <= bottom + reach)]
    if outside:
        fail(f"librecad {name}: {len(outside)} inked pixels outside the recorded extents (pixels {left:.0f} to "
             f"{right:.0f} across, {top:.0f} to {bottom:.0f} down), such as {outside[:3]}")
    box = bbox.extents(e for e in doc.modelspace() if e.dxftype() != "TEXT")
    if box.has_data:
        check_librecad_figures(name + " at its extents", page, scale, box, figures_of(doc), to_pixel)


def librecad_page(dxf_path, scale, work, dots_per_mm, center=True):
    """The page dxf2pdf prints of dxf_path at scale, centered on the page or
    placed where its header's $PINSBASE says, as (width, height, pixels) at
    dots_per_mm; None, after a failure is named, when there is no page."""
    name = os.path.splitext(os.path.basename(dxf_path))[0]
    env = dict(os.environ, QT_QPA_PLATFORM="offscreen")
    run = subprocess.run(["librecad", "dxf2pdf", "-m"] + (["-c"] if center else []) +
                         ["-s", repr(scale), "-t", work, dxf_path],
                         env=env, stdout=subprocess.PIPE, stderr=subprocess.STDOUT, timeout=120)
    pdf = os.path.join(work, name + ".pdf")
    if run.returncode != 0 or not os.path.exists(pdf):
        fail(f"librecad {name}: dxf2pdf failed: {run.stdout[-500:]!r}")
        return None
    stem = os.path.join(work, name)
    subprocess.run(["pdftoppm", "-r", str(25.4 * dots_per_mm), "-gray", "-singlefile", pdf, stem], check=True)
    return read_pgm(stem + ".pgm")


def check_librecad_figures(name, page, scale, box, figures, to_pixel):
    """The figures (within box, the texts aside) are inked where to_pixel
    puts them on the page, which is blank away from them."""
    lines, arcs, solids, points = figures
    width, height, pixels = page
    pixel_mm = 1.0 / DOTS_PER_MM

    def darkest(px, py, reach=3):
        values = [pixels[int(v) * width + int(u)] for u in range(int(px) - reach, int(px) + reach + 1)
                  for v in range(int(py) - reach, int(py) + reach + 1) if 0 <= u < width and 0 <= v < height]
        return min(values) if values else 255

    probes = [((x1 + x2) / 2, (y1 + y2) / 2) for x1, y1, x2, y2 in lines]
    for cx, cy, r, start, end in arcs:
        middle = math.radians(start + ((end - start) % 360.0 or 360.0) / 2)
        probes.append((cx + r * math.cos(middle), cy + r * math.sin(middle)))
    probes += [(sum(x for x, _ in c) / 4, sum(y for _, y in c) / 4) for c in solids]
    inked = missing = 0
    for x, y in probes:
        px, py = to_pixel(x, y)
        if not (3 <= px < width - 3 and 3 <= py < height - 3):
            continue
        if darkest(px, py) < 128:
            inked += 1
        else:
            missing += 1
            if missing <= 3:
                fail(f"librecad {name}: nothing drawn at ({x:g}, {y:g}), pixel ({px:.0f}, {py:.0f})")
    if inked == 0:
        fail(f"librecad {name}: no figure found on the page")
    # away from every figure the page is blank (the texts stand below the figures)
    blank_checked = 0
    step = max(box.size.x, box.size.y) / 25.0
    for i in range(26):
        for j in range(26):
            x, y = box.extmin.x + i * step, box.extmin.y + j * step
            px, py = to_pixel(x, y)
            if not (3 <= px < width - 3 and 3 <= py < height - 3):
                continue
            if distance_to_figures(x, y, lines, arcs, solids, points) * scale < 6 * pixel_mm:
                continue
            blank_checked += 1
            if darkest(px, py, 1) < 128:
                fail(f"librecad {name}: something drawn at ({x:g}, {y:g}), far from every figure")
                return
    print(f"librecad {name}: {inked} figures found where they must be, {blank_checked} blank places blank")


# The texts are checked on pages of finer pixels, where a glyph is many
# pixels tall.
TEXT_DOTS_PER_MM = 8


def text_lines(lines):
    """The indexes in lines (a DXF's lines) of the texts of its TEXT
    entities (their group 1)."""
    kind = None
    for i in range(0, len(lines) - 1, 2):
        code, value = lines[i].strip(), lines[i + 1]
        if code == b"0":
            kind = value
        elif code == b"1" and kind == b"TEXT":
            yield i + 1


def with_texts(dxf, change):
    """The DXF bytes dxf with every TEXT entity's text (code page 932)
    replaced by change(text) in ASCII."""
    lines = dxf.split(b"\r\n")
    for i in text_lines(lines):
        lines[i] = change(lines[i].decode("cp932")).encode("ascii")
    return b"\r\n".join(lines)


def escaped(text, escape):
    return "".join(c if ord(c) < 0x80 else escape(c) for c in text)


def check_librecad_texts(name, dxf_path, scale, work):
    """LibreCAD draws the Japanese texts with their own glyphs. The page of
    the DXF as written is compared with two pages of the same DXF whose
    texts the test rewrites in ASCII with DXF's escapes: each character
    beyond ASCII as itself ("\\U+5272"), and each as a character no font
    has (U+E000), which LibreCAD draws as its placeholder of a missing
    glyph, the same for every such character. The written page must equal
    the first (so the code page 932 bytes are read as the very characters)
    and differ from the second (so they are drawn with glyphs, not as
    placeholders). LibreCAD draws the ideographic space U+3000 as a
    placeholder in every font (its line fonts hold no stroke for it),
    which both pages share."""
    dxf = open(dxf_path, "rb").read()
    lines = dxf.split(b"\r\n")
    texts = [lines[i].decode("cp932") for i in text_lines(lines)]
    if not any(ord(c) >= 0x80 and c != "\u3000" for t in texts for c in t):
        return
    variants = {"as-written": dxf,
                "escaped": with_texts(dxf, lambda t: escaped(t, lambda c: f"\\U+{ord(c):04X}")),
                "placeholders": with_texts(dxf, lambda t: escaped(t, lambda c: "\\U+E000"))}
    pages = {}
    for variant, data in variants.items():
        folder = os.path.join(work, "texts", variant)
        os.makedirs(folder, exist_ok=True)
        path = os.path.join(folder, name + ".dxf")
        with open(path, "wb") as f:
            f.write(data)
        pages[variant] = librecad_page(path, scale, folder, TEXT_DOTS_PER_MM)
        if pages[variant] is None:
            return
    shown = " / ".join(texts)
    if pages["as-written"] != pages["escaped"]:
        fail(f"librecad {name}: the texts {shown} are drawn otherwise than the same characters written as "
             "escapes: their code page 932 bytes are read as other characters")
    elif pages["as-written"] == pages["placeholders"]:
        fail(f"librecad {name}: the Japanese characters of {shown} are drawn as placeholders of a missing glyph")
    else:
        print(f"librecad {name}: the texts {shown} are drawn with their own glyphs")


def check_librecad(work):
    listing = os.path.join(work, "dxf", "written.txt")
    pages = os.path.join(work, "librecad")
    shutil.rmtree(pages, ignore_errors=True)
    os.makedirs(pages)
    for dxf_path in open(listing).read().split():
        check_librecad_page(dxf_path, pages)
        check_librecad_extents(dxf_path, pages)


if __name__ == "__main__":
    if sys.argv[1] == "ezdxf":
        check_ezdxf(*sys.argv[2:6])
    else:
        check_librecad(sys.argv[2])
    sys.exit(1 if failed else 0)
