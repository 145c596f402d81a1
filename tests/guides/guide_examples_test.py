"""The reading of the guides' examples and glossary (guide_examples.py), on
small texts, each with the fault it must catch."""
import pathlib
import tempfile
import unittest

import guide_examples


class ExamplesTest(unittest.TestCase):
    def test_a_prompt_line_is_a_command_and_the_lines_under_it_its_output(self):
        lines = [
            "Prose, not indented.",
            "",
            "  C:\\CadTools>type try\\jwc_temp.txt",
            "   0.000000 0.000000 1.000000 0.000000   ",  # a result line begins with a blank
            "  h#巾　3.000000 , 3.000000",
            "",
            "  C:\\CadTools>Tabbo.exe TabboMenu.txt",
            "  → 「割付」タブの「等分割」をダブルクリックします",
            "  C:\\CadTools\\samples\\kessra>C:\\CadTools\\kessra_d.bat",
            "Prose again.",
            "  a listing, not an example",
        ]
        found = guide_examples.examples(lines)
        self.assertEqual([(e.line_number, e.folder, e.command) for e in found], [
            (3, "C:\\CadTools", "type try\\jwc_temp.txt"),
            (7, "C:\\CadTools", "Tabbo.exe TabboMenu.txt"),
            (9, "C:\\CadTools\\samples\\kessra", "C:\\CadTools\\kessra_d.bat"),
        ])
        self.assertEqual(found[0].output, [" 0.000000 0.000000 1.000000 0.000000", "h#巾　3.000000 , 3.000000"])
        self.assertEqual(found[1].output, [])
        self.assertEqual(found[1].actions, ["「割付」タブの「等分割」をダブルクリックします"])
        self.assertEqual(found[2].output, [])  # ended by the prose

    def test_output_ends_at_a_line_indented_less_than_its_prompt(self):
        lines = ["      C:\\>cd /d C:\\CadTools", "    not output", "      C:\\CadTools>type a.txt", "      a"]
        found = guide_examples.examples(lines)
        self.assertEqual([e.output for e in found], [[], ["a"]])

    def test_a_command_without_its_prompt_is_named(self):
        lines = [
            "  C:\\CadTools>CadPreview.exe run --point 0,0 --out a.svg kessra /D8",
            "  CadPreview.exe run --point 0,0 --out a.svg kessra /D8",
            "    Madrel.exe /12",
            "      CadPreview.exe --help の表示のとおりにコマンドを書いてください。",
            "  CadPreview.exe menu tells what is wrong.",
            '  "%~dp0Kessra.exe" /D8',
            "Madrel.exe /12 at the start of prose",
        ]
        self.assertEqual(guide_examples.unprompted_commands(lines), [2, 3])

    def test_a_readme_whose_examples_differ_from_its_zip_guide_is_named(self):
        example = ["Prose.", "", "  C:\\CadTools>type a.txt", "  a", ""]
        cases = [  # the zip guide's lines after the README's, and what is told
            (example, None),
            (example[:3] + ["  b", ""], "README.md line 3: its example differs"),
            (example + ["  C:\\CadTools>type b.txt", "  b"], "README.md: 1 examples"),
        ]
        for zip_lines, told in cases:
            with tempfile.TemporaryDirectory() as folder:
                root = pathlib.Path(folder)
                (root / "cmake").mkdir()
                (root / "README.md").write_text("\n".join(example + ["## For developers"]), encoding="utf-8")
                (root / "cmake/README-windows.txt.in").write_text("\n".join(zip_lines), encoding="utf-8")
                problems = guide_examples.zip_guide_differences(root)
                if told is None:
                    self.assertEqual(problems, [])
                else:
                    self.assertEqual(len(problems), 1, zip_lines)
                    self.assertTrue(problems[0].startswith(told), problems[0])


class GlossaryTest(unittest.TestCase):
    README = [
        "## For developers",
        "### Spellings",
        "| write | not | what it is |",
        "|---|---|---|",
        "| `フォルダー` | `フォルダ` | folder |",
        "| `ハッチング` | `ハッチ` | hatching |",
        "| `コード ページ` | `コードページ` | code page |",
        "### Not in a user's text",
        "| term | instead |",
        "|---|---|",
        "| `逆正接` | say what is computed |",
        "### Layout",
        "| `not` | `a glossary` |",
    ]

    def test_the_tables_give_the_forms(self):
        glossary = guide_examples.Glossary(self.README, "Spellings", "Not in a user's text")
        self.assertEqual(glossary.spellings, [(["フォルダー"], ["フォルダ"]), (["ハッチング"], ["ハッチ"]),
                                              (["コード ページ"], ["コードページ"])])
        self.assertEqual(glossary.terms, ["逆正接"])

    def test_a_rejected_spelling_is_found_unless_it_is_part_of_the_form_to_write(self):
        glossary = guide_examples.Glossary(self.README, "Spellings", "Not in a user's text")
        self.assertEqual(list(glossary.spelling_problems("フォルダーにハッチングを、コード ページ 932")), [])
        self.assertEqual(len(list(glossary.spelling_problems("このフォルダのハッチ"))), 2)
        self.assertEqual(len(list(glossary.spelling_problems("コードページ"))), 1)
        self.assertEqual(list(glossary.term_problems("ふくらみの逆正接")), ["'逆正接' is no word for a user"])


if __name__ == "__main__":
    unittest.main()
