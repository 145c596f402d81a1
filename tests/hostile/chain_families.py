#!/usr/bin/env python3
"""Kessra selections whose ends are placed to make chaining slow: each family
crowds ends that do not touch the current point near it, the way a drawing (or
an attacker) can; and a long road to lay out. Writes the selection of FAMILY with about COUNT elements to
standard output, the same bytes every time.

    chain_families.py FAMILY COUNT
    chain_families.py --list      the families, one per line
"""
import math
import random
import sys


def lines_out(first_point, segments):
    """The selection: the first picked point, then one line per segment."""
    out = sys.stdout
    out.write("hp1- %s %s\r\n" % first_point)
    for s in segments:
        out.write(" %s %s %s %s\r\n" % s)


def shuffled(items, seed):
    items = list(items)
    random.Random(seed).shuffle(items)
    return items


def zigzag(n):
    """A zigzag path in shuffled order, every other segment reversed: the
    everyday shape the others are measured against."""
    def p(k):
        return ("%.6f" % (k * 1.5 + 1000.123456), "%.6f" % (2000.654321 + (k % 2) * 0.75))
    segments = [p(i + 1) + p(i) if i % 2 else p(i) + p(i + 1) for i in range(n)]
    lines_out(p(0), shuffled(segments, n))


def crowded(n, here=("0", "0"), crowd="0.1", far="1000"):
    """Half the elements lead from a point near the first picked point to far
    points, the other half have length 0 at it, read after them."""
    half = n // 2
    segments = [(crowd, "0", str(1000 + i), far) for i in range(half)]
    segments += [here + here for _ in range(n - half)]
    lines_out(here, segments)


def neighbor(n):
    """As crowded, but the ends that do not touch lie in the next cell of a
    grid of quarter units, where the window of the first point reaches."""
    crowded(n, here=("0.24", "0"), crowd="0.4")


def far(n):
    """As crowded, far out: every end beyond 2^58 of one sign in one place."""
    crowded(n, here=("1e18", "0"), crowd="3e18", far="5e18")


def colliding(n):
    """A path through points in cells of a quarter unit that one hash of the
    form x * C + y (mod 2^64) sends to the same place: steps along a short
    vector of the lattice of such cells. A point far out, where the path
    starts, stretches the drawing so that all of them lie in one part of it."""
    c, mask = 0x9E3779B97F4A7C15, 1 << 64
    u, v = (1, c), (0, mask)  # the pairs (k, m) with m = k * C (mod 2^64)
    while True:
        if u[0] ** 2 + u[1] ** 2 > v[0] ** 2 + v[1] ** 2:
            u, v = v, u
        mu = round((u[0] * v[0] + u[1] * v[1]) / (u[0] ** 2 + u[1] ** 2))
        if mu == 0:
            break
        v = (v[0] - mu * u[0], v[1] - mu * u[1])
    k, m = u

    def point(j):
        return ("%.2f" % (j * k / 4), "%.2f" % (-j * m / 4))
    start = ("-140000000000000000", "-140000000000000000")
    segments = [point(i + 1) + point(i) if i % 2 else point(i) + point(i + 1) for i in range(n - 1)]
    lines_out(start, [start + point(0)] + shuffled(segments, n))


def duplicates(n):
    """One short line drawn n times: the path runs back and forth along it."""
    lines_out(("0", "0"), [("0", "0", "0.05", "0")] * n)


def star(n):
    """Short spokes out from one point and back, their tips crowded in a
    fifth of a unit around it, in shuffled order."""
    side = max(1, int((n // 2) ** 0.5))
    tips = [("%.6f" % (0.04 + 0.2 * (k % side) / side), "%.6f" % (0.04 + 0.2 * (k // side) / side))
            for k in range(n // 2)]
    segments = [("0", "0") + t for t in tips] + [t + ("0", "0") for t in tips]
    lines_out(("0", "0"), shuffled(segments, n))


def ring(n):
    """Points of length 0 just outside the window of the first picked point
    (read first), at it, and just inside the window's edge (read last)."""
    third = n // 3

    def edge(k, d):
        t = "%.6f" % (-0.0316 + 0.0632 * k / third)
        side = k % 4
        p = [(str(d), t), ("-" + str(d), t), (t, str(d)), (t, "-" + str(d))][side]
        return p + p
    segments = [edge(k, 0.0317) for k in range(third)]
    segments += [("0", "0", "0", "0")] * third
    segments += [edge(k, 0.0316) for k in range(n - 2 * third)]
    lines_out(("0", "0"), segments)


def road(n):
    """A long road: n segments of 100 to 3,000 units in random directions,
    shuffled, every other one reversed (about 1,550 units per element). Its
    length summed in reading order and along the path differ by more than
    1e-8."""
    r = random.Random(n)
    x = y = 0.0
    segments = []
    for i in range(n):
        length, angle = r.uniform(100.0, 3000.0), r.uniform(0.0, 2.0 * math.pi)
        nx, ny = x + length * math.cos(angle), y + length * math.sin(angle)
        segments.append(tuple(repr(v) for v in ((nx, ny, x, y) if i % 2 else (x, y, nx, ny))))
        x, y = nx, ny
    lines_out(("0.0", "0.0"), shuffled(segments, n))


FAMILIES = {f.__name__: f for f in (zigzag, crowded, neighbor, far, colliding, duplicates, star, ring, road)}

if __name__ == "__main__":
    if sys.argv[1:] == ["--list"]:
        print("\n".join(FAMILIES))
    elif len(sys.argv) == 3 and sys.argv[1] in FAMILIES:
        FAMILIES[sys.argv[1]](int(sys.argv[2]))
    else:
        sys.exit(__doc__)
