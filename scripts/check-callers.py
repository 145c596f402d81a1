#!/usr/bin/env python3
"""Checks the house rule that every declaration outside tests/ has a caller
outside tests/: code lives for the programs, and what only a test needs
belongs to the test support.

    python3 scripts/check-callers.py [--source-root DIR] BUILD_DIR...

Each BUILD_DIR is a configured build (its compile_commands.json; the native,
the MinGW and the WebAssembly build together, so that both halves of
platform/, Tabbo's window and the page's module are read). Every source file of the programs (all but tests/,
benchmarks/ and build folders) is indexed by clang's c-index-test with the
flags and the library headers it is built with. A declaration made in those
files is used when some such file, in any of the builds, refers to it.

A finding is one line naming the place and the declaration:

    tabbo/menu_view.h:19: field CMenuButtonView::position has no caller outside tests/
    tabbo/old.h: no source file of the programs includes it

Exit status 0 when there is none, 1 when there are findings, 2 when a file
cannot be indexed (its errors are printed) or a build is not configured.

A use is any reference (a call, an address taken, a type named), except:
a data member that is only written (assigned, initialized) is not used; a
reference from inside the declaration's own body (recursion) does not count;
a call operator counts as used with its class, since templates (std::visit,
algorithms) call it where the indexer does not look. Not checked:
constructors, destructors, deleted and defaulted members, overriding methods
(the base method is checked), `main` and the functions the page's JavaScript
calls (EMSCRIPTEN_KEEPALIVE), macros, and locals. A declaration read in
several builds is one declaration (its place and name), whatever the C++
library it names.

scripts/callers-waived.txt lists declarations left for a while, one per line
("path qualified-name -- why"); a waived declaration that has a caller or no
longer exists is a finding too, so the list does not outlive its reasons.
"""
import argparse
import concurrent.futures
import functools
import json
import os
import re
import shlex
import subprocess
import sys

# Folders whose code is not part of the programs: their references do not
# count, their declarations are not checked ("build" also covers build-*).
NOT_PROGRAM_CODE = ("tests", "benchmarks", "build")

INDEXER = os.environ.get("C_INDEX_TEST", "c-index-test")
CLANG = os.environ.get("CLANG", "clang")

CHECKED_KINDS = {
    "function", "function-template", "c++-instance-method", "c++-static-method", "conversion-func",
    "field", "variable", "enumerator", "typedef", "type-alias", "struct", "c++-class", "union", "enum",
    "c++-class-template", "type-alias-template",
}
# How c-index-test marks the members that are not checked.
UNCHECKED_CURSORS = ("[Overrides ", "(unavailable)", "(deleted)", "(defaulted)")

INCLUDE = re.compile(r"^\[ppIncludedFile\]: (?P<file>.*?) \| name: ")
LOCATION = re.compile(r"^(?:(?P<file>.*):)?(?P<line>\d+):\d+$")
CALL_OPERATOR = "@F@operator()#"


class CDeclaration:
    def __init__(self, path, line, kind, name):
        self.path, self.line, self.kind, self.name = path, line, kind, name


class CFileIndex:
    """What one source file declares, uses and includes."""

    def __init__(self, source):
        self.source = source
        self.declarations = {}  # USR -> CDeclaration
        self.uses = set()  # USRs
        self.includes = set()  # real paths
        self.errors = []


class CChecker:
    def __init__(self, source_root):
        self.root = os.path.realpath(source_root)

    def is_program_file(self, path):
        relative = os.path.relpath(path, self.root)
        if relative.startswith(".."):
            return False
        first = relative.split(os.sep)[0]
        return not any(first == folder or first.startswith(folder + "-") for folder in NOT_PROGRAM_CODE)

    def relative(self, path):
        return os.path.relpath(path, self.root)

    def program_entries(self, build_dirs):
        """The compile commands of the programs' source files in every build."""
        entries = []
        for build in build_dirs:
            commands = os.path.join(build, "compile_commands.json")
            if not os.path.isfile(commands):
                raise FileNotFoundError("%s not found: configure that build first" % commands)
            with open(commands, encoding="utf-8") as file:
                for entry in json.load(file):
                    if self.is_program_file(source_path(entry)):
                        entries.append(entry)
        return entries

    def program_headers(self):
        headers = []
        for folder, subfolders, files in os.walk(self.root):
            subfolders[:] = sorted(name for name in subfolders
                                   if not name.startswith(".") and self.is_program_file(os.path.join(folder, name)))
            headers += [os.path.join(folder, name) for name in sorted(files) if name.endswith(".h")]
        return headers

    def index_file(self, entry):
        found = CFileIndex(source_path(entry))
        command = [INDEXER, "-index-file"] + indexer_arguments(entry) + [found.source]
        result = subprocess.run(command, cwd=entry["directory"], capture_output=True, text=True,
                                errors="replace", check=False)
        found.errors = [line for line in result.stderr.splitlines() if re.search(r": (fatal )?error: ", line)]
        if result.returncode != 0 and not found.errors:
            found.errors = ["%s exited with status %d" % (INDEXER, result.returncode)]
        for line in result.stdout.splitlines():
            if line.startswith("[indexDeclaration]"):
                # Most are the system's: skipped before they are taken apart.
                if "| loc: /" not in line or self.root + os.sep in line:
                    self.read_declaration(fields_of(line), entry, found)
            elif line.startswith("[indexEntityReference]"):
                read_reference(fields_of(line), found)
            elif line.startswith("[ppIncludedFile]"):
                included = INCLUDE.match(line)
                if included:
                    found.includes.add(os.path.realpath(os.path.join(entry["directory"], included["file"])))
        return found

    def read_declaration(self, fields, entry, found):
        if fields.get("isImplicit") != "0" or fields["kind"] not in CHECKED_KINDS or fields["name"] == "main":
            return
        if any(mark in fields["cursor"] for mark in UNCHECKED_CURSORS):
            return
        where = LOCATION.match(fields["loc"])
        if not where:
            return
        path = os.path.realpath(os.path.join(entry["directory"], where["file"])) if where["file"] else found.source
        if not self.is_program_file(path):
            return
        container = fields["semantic-container"].strip("[]").rsplit(":", 2)[0]
        name = fields["name"] if container == "TU" else container + "::" + fields["name"]
        found.declarations.setdefault(fields["USR"], CDeclaration(path, int(where["line"]), fields["kind"], name))

    def check(self, build_dirs, waivers):
        """The findings, as lines; raises CIndexError when a file cannot be
        indexed."""
        entries = self.program_entries(build_dirs)
        declarations, uses, includes, failures = {}, set(), set(), []
        workers = int(os.environ.get("CHECK_CALLERS_JOBS", os.cpu_count() or 1))
        with concurrent.futures.ThreadPoolExecutor(max_workers=workers) as pool:
            for found in pool.map(self.index_file, entries):
                if found.errors:
                    failures.append("%s cannot be indexed:\n  %s" % (self.relative(found.source),
                                                                     "\n  ".join(found.errors[:10])))
                for usr, declaration in found.declarations.items():
                    # One declaration has a USR per C++ library its builds use
                    # (std::__2 in the WebAssembly build's): used in any of them
                    # is used.
                    place = (declaration.path, declaration.line, declaration.name)
                    declarations.setdefault(place, (declaration, set()))[1].add(usr)
                uses |= found.uses
                includes |= found.includes
                includes.add(found.source)
        if failures:
            raise CIndexError("\n".join(failures))

        findings = []
        waived_seen = set()
        for declaration, usrs in sorted(declarations.values(), key=lambda item: sort_key(item[0])):
            if any(is_used(usr, uses) for usr in usrs) or is_exported(declaration):
                continue
            key = (self.relative(declaration.path), declaration.name)
            if key in waivers:
                waived_seen.add(key)
                continue
            findings.append("%s:%d: %s %s has no caller outside tests/"
                            % (key[0], declaration.line, declaration.kind, declaration.name))
        for header in self.program_headers():
            if header not in includes:
                findings.append("%s: no source file of the programs includes it" % self.relative(header))
        for path, name in sorted(set(waivers) - waived_seen):
            findings.append("%s: %s is waived in scripts/callers-waived.txt but has a caller or is gone: "
                            "take it off the list" % (path, name))
        summary = ("check-callers: %d source files of %d builds, %d declarations, %d findings"
                   % (len(entries), len(build_dirs), len(declarations), len(findings)))
        return findings, summary


class CIndexError(Exception):
    pass


def source_path(entry):
    return os.path.realpath(os.path.join(entry["directory"], entry["file"]))


def is_exported(declaration):
    """Whether the declaration is a function the page's JavaScript calls
    (marked EMSCRIPTEN_KEEPALIVE on its line)."""
    with open(declaration.path, encoding="utf-8", errors="replace") as file:
        lines = file.read().split("\n")
    return 0 < declaration.line <= len(lines) and "EMSCRIPTEN_KEEPALIVE" in lines[declaration.line - 1]


def sort_key(declaration):
    return (declaration.path, declaration.line, declaration.name)


def is_used(usr, uses):
    if usr in uses:
        return True
    # A call operator is called by the templates its object is handed to.
    return CALL_OPERATOR in usr and usr.split(CALL_OPERATOR)[0] in uses


def fields_of(line):
    """The fields of one line of c-index-test's index ("key: value | ..."),
    by key. A reference names the declaration it lies in after "<parent>::";
    those fields are prefixed "parent " ("parent USR")."""
    fields = {}
    prefix = ""
    for part in line.split(" | "):
        if part.startswith("<parent>:: "):
            prefix = "parent "
            part = part[len("<parent>:: "):]
        elif part.startswith("["):
            part = part.split("]: ", 1)[-1]  # the record's kind before the first field
        key, _, value = part.partition(": ")
        if key in ("container", "refkind", "role"):
            prefix = ""  # the reference's own again
        # An attribute may follow the language on its line.
        fields.setdefault(prefix + key, value.split("    <attribute>")[0])
    return fields


def read_reference(fields, found):
    usr = fields.get("USR")
    if usr is None or usr == fields.get("parent USR"):
        return
    role = fields.get("role", "").split()
    # A data member that is only written is read by nothing.
    if fields["kind"] == "field" and "write" in role and "read" not in role:
        return
    found.uses.add(usr)


@functools.lru_cache(maxsize=None)
def clang_resource_dir():
    return subprocess.run([CLANG, "-print-resource-dir"], capture_output=True, text=True, check=True).stdout.strip()


@functools.lru_cache(maxsize=None)
def header_search_dirs(compiler):
    """The header folders `compiler` searches, in its order, with clang's
    built-in headers in place of the compiler's own: the indexer reads the
    very library headers the build compiles with, also the MinGW ones."""
    result = subprocess.run([compiler, "-xc++", "-E", "-v", "-"], input="", capture_output=True, text=True,
                            check=True)
    listing = result.stderr.split("#include <...> search starts here:")[1].split("End of search list.")[0]
    built_in = re.compile(r"/lib/gcc/[^/]+/[^/]+/include(-fixed)?$")
    folders = []
    for line in listing.split("\n"):
        if not line.strip():
            continue
        folder = os.path.normpath(line.strip())
        if built_in.search(folder):
            folder = os.path.join(clang_resource_dir(), "include")
        if folder not in folders:
            folders.append(folder)
    return tuple(folders)


def indexer_arguments(entry):
    """The compile command of `entry` as c-index-test's arguments: the
    compiler, output and source left out, a cross compiler's target given,
    and the compiler's own header folders."""
    words = entry["arguments"] if "arguments" in entry else shlex.split(entry["command"])
    arguments = ["-resource-dir", clang_resource_dir(), "-nostdinc"]
    for folder in header_search_dirs(words[0]):
        arguments += ["-isystem", folder]
    target = re.match(r"^(.*-mingw32)-", os.path.basename(words[0]))
    if target:
        arguments.append("--target=" + target.group(1))
    if os.path.basename(words[0]) in ("em++", "emcc"):
        # The WebAssembly build's compiler gives clang its target and macros
        # itself; the indexer needs them said.
        arguments += ["--target=wasm32-unknown-emscripten", "-D__EMSCRIPTEN__", "-DEMSCRIPTEN"]
    skip = False
    for word in words[1:]:
        if skip:
            skip = False
        elif word in ("-o", "-MF", "-MT", "-MQ"):
            skip = True
        elif word.startswith("@"):
            # A response file (CMake's include folders for MinGW), which the
            # indexer does not read itself.
            with open(os.path.join(entry["directory"], word[1:]), encoding="utf-8") as file:
                arguments += shlex.split(file.read())
        elif word not in ("-c", "-MD", "-MMD") and word != entry["file"]:
            arguments.append(word)
    return arguments


def read_waivers(path):
    waivers = {}
    if not os.path.isfile(path):
        return waivers
    with open(path, encoding="utf-8") as file:
        for line in file:
            line = line.split("#")[0].strip()
            if not line:
                continue
            declaration, _, reason = line.partition(" -- ")
            path_and_name = declaration.split()
            if len(path_and_name) != 2 or not reason.strip():
                raise ValueError("%s: expected \"path qualified-name -- why\", got %r" % (path, line))
            waivers[tuple(path_and_name)] = reason.strip()
    return waivers


def main(arguments):
    parser = argparse.ArgumentParser(description="Every declaration outside tests/ has a caller outside tests/.")
    parser.add_argument("--source-root", default=os.path.join(os.path.dirname(__file__), ".."))
    parser.add_argument("builds", nargs="+", metavar="BUILD_DIR")
    options = parser.parse_args(arguments)
    checker = CChecker(options.source_root)
    try:
        waivers = read_waivers(os.path.join(checker.root, "scripts", "callers-waived.txt"))
        findings, summary = checker.check([os.path.realpath(build) for build in options.builds], waivers)
    except (FileNotFoundError, ValueError, CIndexError) as problem:
        print("check-callers: %s" % problem, file=sys.stderr)
        return 2
    for finding in findings:
        print(finding)
    print(summary)
    return 1 if findings else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
