#!/usr/bin/env python3
"""The browser build's packaging (tools/web/package-assets.py): which emoji the cut emoji font
keeps, and how the assets split into the start package and the rest fetched after it."""
import importlib.util
import json
import os
import shutil
import tempfile
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
spec = importlib.util.spec_from_file_location(
    "package_assets", os.path.join(HERE, "..", "..", "tools", "web", "package-assets.py"))
pa = importlib.util.module_from_spec(spec)
spec.loader.exec_module(pa)


def write(path, data):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8") as f:
        f.write(data if isinstance(data, str) else json.dumps(data, ensure_ascii=False))


class Folder(unittest.TestCase):
    def setUp(self):
        self.root = tempfile.mkdtemp(prefix="qx_package_")
        self.addCleanup(shutil.rmtree, self.root)

    def path(self, *parts):
        return os.path.join(self.root, *parts)


class EmojiFontKeepsWhatNoPictureDraws(Folder):
    """A sprite's emoji is drawn from its vector picture; the font keeps a glyph only where none is."""

    def keeps(self, sprites, pictures, code=""):
        write(self.path("assets", "sprites.json"), sprites)
        write(self.path("game", "level.cpp"), code)
        package = self.path("package")
        write(os.path.join(package, "sprites.json"), sprites)
        for name in pictures:
            write(os.path.join(package, "emoji", name), "<svg/>")
        return pa.emoji_font_characters(package, self.root)

    def test_cases(self):
        apple, maracas, clock, sun = "\U0001F34E", "\U0001FA87", "\u23F0", "\u2600\ufe0f"
        cases = [
            # (what, sprites, picture files, code, kept, dropped)
            ("a new emoji with no picture keeps its glyph", {"m": {"emoji": maracas}}, [], "", {maracas}, set()),
            ("one with an SVG picture drops it", {"a": {"emoji": apple}}, ["1F34E.svg"], "", set(), {apple}),
            ("a picture drawn to PNGs counts too", {"a": {"emoji": apple}}, ["1F34E.128.png"], "", set(), {apple}),
            ("a picture named without the presentation selector", {"s": {"emoji": sun}}, ["2600.svg"], "", set(),
             {"\u2600"}),
            ("an emoji inside a layer", {"l": {"layers": [{"shape": "circle"}, {"emoji": maracas}]}}, [], "",
             {maracas}, set()),
            ("an emoji the code shows in text keeps its glyph, picture or not", {"a": {"emoji": apple}},
             ["1F34E.svg"], 'const char* kAlarm = "%s"; const char* kApple = "%s";' % (clock, apple), {clock, apple},
             set()),
        ]
        for what, sprites, pictures, code, kept, dropped in cases:
            with self.subTest(what):
                shutil.rmtree(self.root)
                os.makedirs(self.root)
                got = self.keeps(sprites, pictures, code)
                self.assertTrue(kept <= got, "%s: keeps %r" % (what, got))
                self.assertFalse(dropped & got, "%s: keeps %r" % (what, got))


class StartPackageAndRest(Folder):
    """What the menus and the first levels need is in the start package; a later level's own pictures
    come after it, and that level waits for exactly those."""

    def setUp(self):
        super().setUp()
        p = lambda *a: self.path("package", *a)
        write(p("sprites.json"), {
            "logo": {"emoji": "\U0001F9E0"},
            "apple": {"emoji": "\U0001F34E"},
            "cake": {"emoji": "\U0001F370"},
            "badge": {"layers": [{"shape": "circle"}, {"emoji": "\U0001F3C6"}]},
            "coin": {"emoji": "\U0001FA99"},
            "unused": {"emoji": "\U0001F9E9"},
        })
        for e in ("1F9E0", "1F34E", "1F370", "1F3C6", "1FA99", "1F9E9"):
            write(p("emoji", e + ".svg"), "<svg>%s</svg>" % e)
        write(p("sounds", "sounds.json"), {"click": {"file": "click.ogg"}, "boom": {"file": "boom.ogg"}})
        write(p("sounds", "click.ogg"), "c")
        write(p("sounds", "boom.ogg"), "b")
        write(p("fonts", "regular.ttf"), "f")
        write(p("templates", "Trophy.json"), {"objects": [{"image": {"sprite": "badge"}}]})
        write(p("scenes", "StartScreen.json"), {"objects": [{"image": {"sprite": "logo"}},
                                                            {"audio": {"clip": "click"}}]})
        write(p("scenes", "Level0.json"), {"objects": [{"image": {"sprite": "apple"}}]})
        write(p("scenes", "Level3.json"), {"objects": [{"image": {"sprite": "apple"}}, {"image": {"sprite": "cake"}},
                                                       {"template": "Trophy"}, {"audio": {"clip": "boom"}}]})
        self.start, self.rest, self.needs = pa.plan_split(self.path("package"), 1, {"coin", "a word"})

    def test_the_menus_and_the_first_levels_are_at_hand(self):
        for f in ("scenes/StartScreen.json", "emoji/1F9E0.svg", "scenes/Level0.json", "emoji/1F34E.svg",
                  "fonts/regular.ttf", "sprites.json", "sounds/sounds.json", "templates/Trophy.json"):
            self.assertIn(f, self.start)
        self.assertIn("emoji/1FA99.svg", self.start, "a sprite the code names itself")

    def test_a_later_level_waits_for_its_own_files_only(self):
        self.assertEqual(self.needs, {"Level3": ["emoji/1F370.svg", "emoji/1F3C6.svg", "scenes/Level3.json",
                                                 "sounds/boom.ogg"]},
                         "a picture reached through a template counts; one the start package has does not")

    def test_the_rest_brings_the_sounds_first_and_what_nothing_names_last(self):
        self.assertEqual(self.rest, ["sounds/boom.ogg", "sounds/click.ogg", "emoji/1F370.svg", "emoji/1F3C6.svg",
                                     "scenes/Level3.json", "emoji/1F9E9.svg"])
        self.assertFalse(self.start & set(self.rest), "no file in both")

    def test_split_writes_the_list_and_the_rest_file_the_page_reads(self):
        start_dir, rest_file = self.path("start"), self.path("rest.data")
        pa.split_package(self.path("package"), start_dir, rest_file, 1)
        listing = json.loads(pa.read_bytes(os.path.join(start_dir, "coming.json")))
        blob = pa.read_bytes(rest_file)
        at = 0
        for name, size in listing["files"]:
            self.assertEqual(blob[at:at + size], pa.read_bytes(self.path("package", name)), name)
            at += size
        self.assertEqual(at, len(blob))
        self.assertFalse(os.path.exists(os.path.join(start_dir, "emoji", "1F370.svg")))
        self.assertTrue(os.path.exists(os.path.join(start_dir, "emoji", "1F34E.svg")))
        # A file that moves to the rest leaves the start folder on the next run.
        write(self.path("package", "scenes", "StartScreen.json"), {"objects": []})
        pa.split_package(self.path("package"), start_dir, rest_file, 1)
        self.assertFalse(os.path.exists(os.path.join(start_dir, "emoji", "1F9E0.svg")))


if __name__ == "__main__":
    unittest.main()
