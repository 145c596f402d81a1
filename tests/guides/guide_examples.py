#!/usr/bin/env python3
"""The examples of the guides, found by rule, and the rules the guides keep.

The guides are the READMEs at the root (README*.md) and the zip's guides
(cmake/README-windows*.txt.in). A guide's user part is all of a zip guide,
and the part of a README before its developers' heading ("## For
developers", "## 開発者向け").

An example is what a command prompt shows: in a user part, a line indented
by at least two blanks that reads FOLDER>COMMAND, FOLDER a Windows path
("C:\\CadTools\\samples\\kessra>type jwc_temp.txt"), is a command typed in
FOLDER. The lines after it, as far as the next command, a blank line or a
line indented less, are what the command prints, each without the
command's indentation. A line of them that begins with "→ " tells what the
user does instead (in a window the command opens) and is no output. So an
example reads as the screen does, and a test can run it as written and
compare what it prints.

  guide_examples.py list GUIDE   the examples of GUIDE, one line each:
                                   COMMAND <TAB> line <TAB> folder <TAB> command
                                   OUTPUT <TAB> line
                                   ACTION <TAB> text
  guide_examples.py check ROOT   the rules below for the guides under ROOT;
                                 each broken one named with its guide and line

The rules: each README has its developers' heading; each user part holds
examples; each README shows the examples of the zip's guide in its language,
one for one (so the zip's guides run under Wine cover the READMEs); no command of our programs stands in a user part without its
prompt (it would not be run); and the spellings of the glossary (the tables
"Spellings" and "Not in a user's text" of README.md, the same in
README.ja.md) hold in the guides, in cadpreview's texts and in the sample
menu.
"""
import pathlib
import re
import sys

DEVELOPERS_HEADINGS = ("## For developers", "## 開発者向け")
PROMPT = re.compile(r"^( {2,})([A-Z]:\\[^>]*)>(.*)$")
ACTION_MARK = "→ "

# An indented line that starts one of our programs as a command does: a
# program name, then an option, a subcommand or a file.
PROGRAM_CALL = re.compile(
    r"^ {2,}(?:CadPreview|Kessra|Madrel|Fendra|Lumo|Tabbo)(?:\.exe)?"
    r"(?: +(?:[-/]\S*|run|draw|menu|\S+\.txt)\b.*)?$",
    re.IGNORECASE)
# What only prose holds: hiragana, or a sentence's end.
PROSE = re.compile(r"[\u3041-\u309f]|[.。:：)）]\s*$")


def guides(root):
    found = sorted(root.glob("README*.md")) + sorted((root / "cmake").glob("README-windows*.txt.in"))
    return [path for path in found if path.is_file()]


def is_readme(guide):
    return guide.suffix == ".md"


def read_lines(path):
    return path.read_text(encoding="utf-8-sig").splitlines()


def user_part(guide):
    """The lines of the guide's user part, and None, or [] and the problem."""
    lines = read_lines(guide)
    if not is_readme(guide):
        return lines, None
    ends = [i for i, line in enumerate(lines) if line.rstrip() in DEVELOPERS_HEADINGS]
    if len(ends) != 1:
        return [], f"{guide.name}: one developers' heading ({' or '.join(DEVELOPERS_HEADINGS)}) ends the user part"
    return lines[:ends[0]], None


def indentation(line):
    return len(line) - len(line.lstrip(" "))


class Example:
    def __init__(self, line_number, folder, command):
        self.line_number = line_number
        self.folder = folder
        self.command = command
        self.output = []
        self.actions = []


def examples(lines):
    """The examples of a user part's lines, in order."""
    found = []
    current = None
    for number, line in enumerate(lines, start=1):
        prompt = PROMPT.match(line)
        if prompt:
            current = Example(number, prompt.group(2), prompt.group(3))
            current.indent = len(prompt.group(1))
            found.append(current)
            continue
        if current is None:
            continue
        if not line.strip() or indentation(line) < current.indent:
            current = None
            continue
        text = line[current.indent:].rstrip()
        if text.startswith(ACTION_MARK):
            current.actions.append(text[len(ACTION_MARK):])
        else:
            current.output.append(text)
    return found


def unprompted_commands(lines):
    """The numbers (from 1) of the lines that start one of our programs as a
    command line does, but stand without a prompt, so no test runs them."""
    prompted = {example.line_number for example in examples(lines)}
    return [number for number, line in enumerate(lines, start=1)
            if number not in prompted and PROGRAM_CALL.match(line) and not PROSE.search(line)]


def list_examples(guide):
    lines, problem = user_part(guide)
    if problem:
        sys.exit(problem)
    for example in examples(lines):
        print(f"COMMAND\t{example.line_number}\t{example.folder}\t{example.command}")
        for text in example.output:
            print(f"OUTPUT\t{text}")
        for text in example.actions:
            print(f"ACTION\t{text}")


# The glossary: the rows of a table under a heading, each cell's `forms`.
def table_rows(lines, heading):
    rows = []
    inside = False
    for line in lines:
        if line.startswith("#"):
            inside = line.strip().lstrip("#").strip() == heading
            continue
        if inside and line.startswith("|") and not re.match(r"^\|[-| ]+\|$", line):
            cells = [cell.strip() for cell in line.strip().strip("|").split("|")]
            rows.append([re.findall(r"`([^`]+)`", cell) for cell in cells])
    return rows[1:]  # the header row has no forms


class Glossary:
    """Spellings: each row's first cell the forms to write, its second the
    spellings not to write (anywhere, except inside a form to write).
    Programmer terms: the first cell's words are not for a user."""

    def __init__(self, readme_lines, spellings_heading, terms_heading):
        self.spellings = [(row[0], row[1]) for row in table_rows(readme_lines, spellings_heading) if len(row) > 1]
        self.terms = [term for row in table_rows(readme_lines, terms_heading) for term in row[0]]
        self.tables = (spellings_heading, terms_heading)

    def key(self):
        return (sorted((tuple(sorted(w)), tuple(sorted(n))) for w, n in self.spellings), sorted(self.terms))

    def spelling_problems(self, text):
        for accepted, rejected in self.spellings:
            for wrong in rejected:
                for match in re.finditer(re.escape(wrong), text):
                    if not any(inside_form(text, match.start(), wrong, form) for form in accepted):
                        yield f"{wrong!r} (write {' or '.join(accepted)})"

    def term_problems(self, text):
        for term in self.terms:
            if term in text:
                yield f"{term!r} is no word for a user"


def inside_form(text, at, wrong, form):
    """Whether `wrong` at `at` in `text` is part of an occurrence of `form`."""
    for offset in [m.start() for m in re.finditer(re.escape(wrong), form)]:
        start = at - offset
        if start >= 0 and text[start:start + len(form)] == form:
            return True
    return False


GLOSSARIES = {
    "README.md": ("Spellings", "Not in a user's text"),
    "README.ja.md": ("表記", "利用者向けの文章に使わない語"),
}


def read_glossary(root, name):
    lines = read_lines(root / name)
    ends = [i for i, line in enumerate(lines) if line.rstrip() in DEVELOPERS_HEADINGS]
    return Glossary(lines[ends[0]:] if ends else lines, *GLOSSARIES[name]), lines


def glossary_sections(lines, headings):
    """The line numbers (from 1) of the glossary's tables, which name the
    spellings they reject."""
    skipped = set()
    inside = False
    for number, line in enumerate(lines, start=1):
        if line.startswith("#"):
            inside = line.strip().lstrip("#").strip() in headings
        if inside:
            skipped.add(number)
    return skipped


def checked_texts(root):
    """(name, lines, user-part line count or None for all) of every text the
    glossary holds for: the guides, the changes files, cadpreview's texts,
    the page's texts, the sample menu."""
    texts = []
    for guide in guides(root):
        lines = read_lines(guide)
        part, _ = user_part(guide)
        texts.append((str(guide.relative_to(root)), lines, len(part)))
    for changes in ("CHANGES.md", "CHANGES.ja.md"):
        texts.append((changes, read_lines(root / changes), None))
    texts.append(("texts/shown_text.cpp", read_lines(root / "texts/shown_text.cpp"), None))
    texts.append(("web/page_texts.js", read_lines(root / "web/page_texts.js"), None))
    for sample in sorted((root / "samples/tabbo").glob("*.txt")) + sorted((root / "samples/tabbo").glob("*.bat")):
        texts.append((str(sample.relative_to(root)), sample.read_text(encoding="cp932").splitlines(), None))
    return texts


# Each README's examples are, one for one, those of the zip's guide in its
# language (the same commands in the same folders, the same output and
# actions), so running the zip's guides under Wine runs the READMEs' too.
ZIP_GUIDES = {"README.md": "cmake/README-windows.txt.in", "README.ja.md": "cmake/README-windows.ja.txt.in"}


def example_key(example):
    return (example.folder, example.command, tuple(example.output), tuple(example.actions))


def zip_guide_differences(root):
    problems = []
    for readme, zip_guide in ZIP_GUIDES.items():
        if not (root / readme).is_file() or not (root / zip_guide).is_file():
            continue
        ours = examples(user_part(root / readme)[0])
        theirs = examples(user_part(root / zip_guide)[0])
        for mine, other in zip(ours, theirs):
            if example_key(mine) != example_key(other):
                problems.append(f"{readme} line {mine.line_number}: its example differs from "
                                f"{zip_guide} line {other.line_number}'s: the two guides show the same examples")
                break
        else:
            if len(ours) != len(theirs):
                problems.append(f"{readme}: {len(ours)} examples, {zip_guide}: {len(theirs)}: "
                                "the two guides show the same examples")
    return problems


def check(root):
    problems = []
    for guide in guides(root):
        lines, problem = user_part(guide)
        if problem:
            problems.append(problem)
            continue
        if not examples(lines):
            problems.append(f"{guide.name}: its user part shows no example (a line FOLDER>COMMAND)")
        for number in unprompted_commands(lines):
            problems.append(f"{guide.name} line {number}: a command without its prompt, which no test runs: "
                            f"write it as C:\\FOLDER>{lines[number - 1].strip()}")

    problems += zip_guide_differences(root)

    glossary, _ = read_glossary(root, "README.md")
    if not glossary.spellings or not glossary.terms:
        problems.append("README.md: no glossary tables (" + ", ".join(GLOSSARIES["README.md"]) + ")")
    translated, _ = read_glossary(root, "README.ja.md")
    if translated.key() != glossary.key():
        problems.append("README.ja.md: the glossary's forms differ from README.md's")

    all_headings = set(GLOSSARIES["README.md"]) | set(GLOSSARIES["README.ja.md"])
    for name, lines, user_lines in checked_texts(root):
        skipped = glossary_sections(lines, all_headings)
        for number, line in enumerate(lines, start=1):
            if number in skipped:
                continue
            for problem in glossary.spelling_problems(line):
                problems.append(f"{name} line {number}: {problem}")
            if user_lines is None or number <= user_lines:
                for problem in glossary.term_problems(line):
                    problems.append(f"{name} line {number}: {problem}")
    return problems


def main(argv):
    if len(argv) == 3 and argv[1] == "list":
        list_examples(pathlib.Path(argv[2]))
        return 0
    if len(argv) == 3 and argv[1] == "check":
        problems = check(pathlib.Path(argv[2]))
        for problem in problems:
            print(problem)
        return 1 if problems else 0
    sys.exit(__doc__)


if __name__ == "__main__":
    sys.exit(main(sys.argv))
