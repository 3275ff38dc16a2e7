"""The layer checker on small trees: one tree that keeps every rule, then one break of each."""

import os
import tempfile
import unittest

import check_layer_includes

DOC = """# Architecture

| folder | what lives there | may include |
|---|---|---|
| `base/` | the lowest layer | — |
| `middle/` | above it | base |
| `top/<part>/` | the highest | the above |
| `tests/<layer>/` | tests | everything |

| library | headers | only in |
|---|---|---|
| Box2D | `box2d/` | `base/`, `tests/base/` |
| SDL2 | `SDL.h`, `SDL_*.h` | `top/window/` |
"""

TIDY_TREE = {
    "base/Clock.h": '#include <vector>\n#include <box2d/box2d.h>\n',
    "base/Clock.cpp": '#include "base/Clock.h"\n#include "Clock.h"\n',
    "middle/Match.h": '#include "base/Clock.h"\n',
    "top/window/Window.cpp": '#include "middle/Match.h"\n#include <SDL_ttf.h>\n',
    "top/Catalogue.cpp": '#include "top/window/Window.cpp"\n',
    "tests/base/ClockTest.cpp": '#include "top/window/Window.cpp"\n#include <box2d/box2d.h>\n',
}


def faults(doc, files):
    with tempfile.TemporaryDirectory() as root:
        os.makedirs(os.path.join(root, "docs"))
        with open(os.path.join(root, "docs", "architecture.md"), "w", encoding="utf-8") as f:
            f.write(doc)
        for path, text in files.items():
            os.makedirs(os.path.dirname(os.path.join(root, path)), exist_ok=True)
            with open(os.path.join(root, path), "w", encoding="utf-8") as f:
                f.write(text)
        return check_layer_includes.faults(root)


class LayerChecker(unittest.TestCase):
    def test_a_tree_that_keeps_the_tables_passes(self):
        self.assertEqual(faults(DOC, TIDY_TREE), [])

    def test_each_broken_rule_is_reported_at_its_line(self):
        cases = [
            ("base/Up.h", '#include <string>\n#include "middle/Match.h"\n',
             "base/Up.h:2: #include \"middle/Match.h\": `base/` may not include `middle/`"),
            ("middle/Skip.h", '#include "top/window/Window.cpp"\n', "`middle/` may not include `top/<part>/`"),
            ("middle/Physics.h", '#include <box2d/box2d.h>\n', "Box2D only in base/, tests/base/"),
            ("base/Draw.h", '#  include <SDL.h>\n', "SDL2 only in top/window/"),
            ("middle/Lost.h", '#include "middle/Gone.h"\n', "no file of the project"),
            ("stray/Loose.cpp", '', "stray/Loose.cpp: lies in no folder of the layer table"),
        ]
        for path, text, fault in cases:
            with self.subTest(path=path):
                found = faults(DOC, {**TIDY_TREE, path: text})
                self.assertEqual(len(found), 1, found)
                self.assertIn(fault, found[0])

    def test_a_build_tree_inside_the_sources_is_skipped(self):
        found = faults(DOC, {**TIDY_TREE, "build/CMakeCache.txt": "", "build/gen/Version.h": '#include <SDL.h>\n'})
        self.assertEqual(found, [])

    def test_a_table_that_names_no_folder_or_a_later_one_is_refused(self):
        for cell, complaint in [("basis", "no folder of the table"), ("top", "not above it")]:
            with self.subTest(cell=cell):
                with self.assertRaisesRegex(ValueError, complaint):
                    faults(DOC.replace("| above it | base |", f"| above it | {cell} |"), TIDY_TREE)


if __name__ == "__main__":
    unittest.main()
