#!/usr/bin/env python3
"""The include check refuses every kind of back-include and accepts the real
tree. Each case plants one include in a copy of the sources and expects the
check to name exactly that file and header.

    check_includes_test.py REPO_ROOT
"""
import pathlib
import shutil
import sys
import tempfile
import unittest

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent))
import check_includes  # noqa: E402

ROOT = pathlib.Path(sys.argv[1] if len(sys.argv) > 1 else ".").resolve()

# (the file that gets the include, the header it names, why it is refused)
REFUSED = [
    ("platform/Canvas.h", "app/UTarvik.h", "a layer above"),
    ("platform/Random.cpp", "lang/Language.h", "a layer above"),
    ("lang/Language.cpp", "ui/Text.h", "a layer above"),
    ("ui/Form.cpp", "gfx/SpriteCell.h", "a folder of its own layer"),
    ("gfx/TileAtlas.cpp", "data/LevelFile.h", "a layer above"),
    ("data/LevelFile.cpp", "play/GameState.h", "a layer above"),
    ("play/Rules.cpp", "screens/Menu.h", "a layer above"),
    ("play/Rules.cpp", "app/UTarvik.h", "a layer above"),
    ("screens/Menu.cpp", "tape/Tape.h", "a layer above"),
    ("screens/Outro.cpp", "app/UTarvik.h", "a layer above"),
    ("tape/Tape.cpp", "app/TapeSession.h", "a layer above"),
    ("editor/Editor.cpp", "app/UTarvik.h", "a folder of its own layer"),
    ("platform/headless/Headless.cpp", "play/GameState.h", "stands on platform/, ui/ only"),
    ("platform/sdl/SdlKeys.cpp", "app/UTarvik.h", "stands on platform/, ui/ only"),
    ("play/View.cpp", "platform/headless/Headless.h", "never names a backend"),
    ("app/UTarvik.cpp", "platform/sdl/SdlPlatform.h", "only the SDL backend knows it"),
    ("tools/levelc/main.cpp", "platform/sdl/SdlPlatform.h", "only the SDL backend knows it"),
    ("play/Player.cpp", "SDL2/SDL.h", "only platform/sdl/ may"),
    ("tools/levelview/Png.cpp", "ft2build.h", "only platform/sdl/ may"),
]

# Includes that are fine, planted the same way.
ACCEPTED = [
    ("editor/Editor.cpp", "screens/Menu.h"),
    ("tape/Tape.cpp", "screens/GameScreens.h"),
    ("gfx/Pictures.cpp", "lang/Language.h"),
    ("tools/levelc/main.cpp", "app/UTarvik.h"),
    ("fuzz/record_fuzz.cpp", "platform/headless/Headless.h"),
]


def source_copy(into):
    """The folders the check reads, copied from the repository."""
    for layer in check_includes.LAYERS:
        for folder in layer:
            if (ROOT / folder).is_dir():
                shutil.copytree(ROOT / folder, into / folder)
    for folder in check_includes.BESIDE:
        shutil.copytree(ROOT / folder, into / folder)


class CheckIncludes(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.scratch = tempfile.TemporaryDirectory()
        cls.copy = pathlib.Path(cls.scratch.name)
        source_copy(cls.copy)

    @classmethod
    def tearDownClass(cls):
        cls.scratch.cleanup()

    def planted(self, path, header):
        """The check's problems with `#include "header"` added to `path`."""
        file = self.copy / path
        existed = file.exists()
        before = file.read_text(encoding="utf-8") if existed else ""
        file.parent.mkdir(parents=True, exist_ok=True)
        file.write_text(before + f'\n#include "{header}"\n', encoding="utf-8")
        try:
            return check_includes.check(self.copy)[1]
        finally:
            if existed:
                file.write_text(before, encoding="utf-8")
            else:
                file.unlink()

    def test_the_real_tree_keeps_the_rules(self):
        graph, found = check_includes.check(ROOT)
        self.assertEqual(found, [])
        self.assertNotIn("app", graph["play"])

    def test_each_back_include_is_refused(self):
        for path, header, why in REFUSED:
            with self.subTest(path=path, header=header):
                found = self.planted(path, header)
                self.assertEqual(len(found), 1, found)
                self.assertTrue(found[0].startswith(f"{path}: includes "), found[0])
                self.assertIn(header, found[0])
                self.assertIn(why, found[0])

    def test_includes_downwards_and_beside_are_accepted(self):
        for path, header in ACCEPTED:
            with self.subTest(path=path, header=header):
                self.assertEqual(self.planted(path, header), [])

    def test_the_graph_shows_a_planted_edge(self):
        file = self.copy / "data" / "LevelFile.cpp"
        before = file.read_text(encoding="utf-8")
        file.write_text(before + '\n#include "play/GameState.h"\n', encoding="utf-8")
        try:
            graph, _ = check_includes.check(self.copy)
            lines = list(check_includes.graph_lines(graph))
        finally:
            file.write_text(before, encoding="utf-8")
        self.assertIn("play/", next(line for line in lines if line.startswith("data/")))


if __name__ == "__main__":
    unittest.main(argv=sys.argv[:1])
