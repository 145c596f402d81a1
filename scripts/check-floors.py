#!/usr/bin/env python3
"""Checks that no include climbs a floor.

The program folders stand on floors: a file includes headers of its own
folder (its subfolders included) and of folders on floors below, never one of
a folder above it nor one of another folder on its own floor (the rooms of
one floor know nothing of each other). A folder of the programs that stands
on no floor is a finding too, so a new folder is placed before it is used.
Each finding names the file, the line and the header:

    platform/posix/platform_posix.cpp:17: includes "frame/cp932_text.h": frame/ is above platform/

Usage:
    python3 scripts/check-floors.py [ROOT]

ROOT is the source tree (default: the one this script is in). Exits 1 on a
finding, 0 otherwise. tests/ and benchmarks/ may include any floor.
"""
import pathlib
import re
import sys

# From the ground up: each line one floor, its folders side by side.
FLOORS = [
    ["encoding"],
    ["platform"],
    ["texts"],
    ["frame"],
    ["madrel", "kessra", "fendra", "lumo", "tabbo", "dxf"],
    ["preview"],
]
# Folders that hold no program code.
NOT_CODE = {"tests", "benchmarks", "build", "cmake", "docs", "samples", "scripts", "web"}

INCLUDE = re.compile(r'^\s*#\s*include\s*"([^"]+)"')
SOURCE_SUFFIXES = {".h", ".cpp"}


def floor_of(folder):
    for number, folders in enumerate(FLOORS):
        if folder in folders:
            return number
    return None


def findings(root):
    for path in sorted(root.rglob("*")):
        relative = path.relative_to(root)
        if path.suffix not in SOURCE_SUFFIXES or len(relative.parts) < 2:
            continue
        folder = relative.parts[0]
        if folder in NOT_CODE or folder.startswith("."):
            continue
        own = floor_of(folder)
        if own is None:
            yield f"{relative}: {folder}/ stands on no floor (scripts/check-floors.py)"
            continue
        lines = path.read_text(encoding="utf-8", errors="replace").splitlines()
        for number, line in enumerate(lines, 1):
            match = INCLUDE.match(line)
            if not match or "/" not in match.group(1):
                continue
            header = match.group(1)
            target = header.split("/")[0]
            if target == folder or target in NOT_CODE:
                continue
            floor = floor_of(target)
            if floor is None:
                yield f"{relative}:{number}: includes \"{header}\": {target}/ stands on no floor"
            elif floor > own:
                yield f"{relative}:{number}: includes \"{header}\": {target}/ is above {folder}/"
            elif floor == own:
                yield f"{relative}:{number}: includes \"{header}\": {target}/ is a room beside {folder}/"


def main():
    root = pathlib.Path(sys.argv[1] if len(sys.argv) > 1 else pathlib.Path(__file__).resolve().parent.parent)
    found = list(findings(root))
    for finding in found:
        print(finding)
    print(f"check-floors: {len(found)} finding(s)", file=sys.stderr)
    return 1 if found else 0


if __name__ == "__main__":
    sys.exit(main())
