#!/usr/bin/env python3
"""Bad files and input through the real binary: a scene naming a missing sprite or sound, a string
table with a wrong type, touches far off the canvas. Each gets a log line naming what and where,
and the game goes on. Usage: bad_assets.py QUANDRIX BUILD_ASSETS WORK"""
import json
import os
import pathlib
import re
import shutil
import subprocess
import sys

exe, assets, work = sys.argv[1], pathlib.Path(sys.argv[2]), pathlib.Path(sys.argv[3])
shutil.rmtree(work, ignore_errors=True)
work.mkdir(parents=True)
failures = []


def run(name, root, script, log_patterns, before=None):
    """`before` runs first on the same store (the game reads its progress at start)."""
    case = work / name
    case.mkdir()
    (case / "s.qs").write_text(script, encoding="utf-8")
    if before:
        (case / "before.qs").write_text(before, encoding="utf-8")
        subprocess.run([exe, "--headless", "--script", str(case / "before.qs"), "--prefs", str(case / "prefs.db"),
                        "--data", str(case)], env=dict(os.environ, SDL_VIDEODRIVER="dummy", SDL_AUDIODRIVER="dummy"),
                       capture_output=True, timeout=120)
    env = dict(os.environ, SDL_VIDEODRIVER="dummy", SDL_AUDIODRIVER="dummy", QX_ASSETS=str(root))
    p = subprocess.run([exe, "--headless", "--script", str(case / "s.qs"), "--prefs", str(case / "prefs.db"), "--data",
                        str(case)], env=env, capture_output=True, text=True, timeout=120)
    ok = p.returncode == 0
    for pat in log_patterns:
        if not re.search(pat, p.stderr):
            ok = False
            failures.append(f"{name}: no log line /{pat}/")
    if p.returncode != 0:
        failures.append(f"{name}: the game stopped ({p.returncode}):\n{p.stderr[-1500:]}")
    print(f"bad input: {name}: {'ok' if ok else 'FAIL'}")


def broken_copy(name, edit):
    root = work / f"assets-{name}"
    shutil.copytree(assets, root, symlinks=True)
    return edit(root)


def replace_first(path, pattern, repl):
    text = path.read_text(encoding="utf-8")
    new, n = re.subn(pattern, repl, text, count=1)
    return n and path.write_text(new, encoding="utf-8")


good = 0  # a level that opens whatever else is broken

# A level scene naming a sprite that is not in the manifest: its file, object and field are named,
# the start screen stays, and another level still opens.
for kind, field_re, missing in [("sprite", r'"sprite": "[^"]+"', '"sprite": "noSuchSprite"'),
                                ("sound", r'"(\w*[sS]ound\w*|clip)": "(?!sound)[a-z][A-Za-z0-9_]*"', None)]:
    target = None
    numbered = [p for p in (assets / "scenes").glob("Level*.json") if re.fullmatch(r"Level\d+", p.stem)]
    for p in sorted(numbered, key=lambda p: int(p.stem[5:])):
        n = int(p.stem[5:])
        if n != good and re.search(field_re, p.read_text(encoding="utf-8")):
            target = (p.name, n)
            break
    if not target:
        print(f"bad input: missing {kind}: no scene with a {kind} field, skipped")
        continue

    def edit(root, target=target):
        if missing:
            replace_first(root / "scenes" / target[0], field_re, missing)
        else:
            replace_first(root / "scenes" / target[0], r'("(\w*[sS]ound\w*|clip)": )"(?!sound)[a-z][A-Za-z0-9_]*"',
                          r'\1"noSuchSound"')
        return root

    root = broken_copy(kind, edit)
    # The play button opens the broken level: the loader names it, the start screen stays and answers.
    run(f"missing-{kind}", root,
        f"tap readyButton\nwait 0.3\nexpect scene StartScreen\nopen-level {good}\nwait 0.3\n"
        f"expect scene Level{good}\n",
        [re.escape(target[0]) + r".*object .*noSuch" + ("Sprite" if missing else "Sound")],
        before=f"pref set lastUnlockedLevel {target[1]}\n")

# A string table with a number where a text belongs: named by file and key, the game starts and plays.


def wrong_type(root):
    path = root / "strings" / "strings_en.json"
    table = json.loads(path.read_text(encoding="utf-8"))
    key = "play" if "play" in table else next(iter(table))
    table[key] = 5
    path.write_text(json.dumps(table, ensure_ascii=False, indent=1), encoding="utf-8")
    return root


root = broken_copy("strings", wrong_type)
run("string-of-wrong-type", root, f"expect scene StartScreen\nopen-level {good}\nwait 0.3\nexpect scene Level{good}\n",
    [r"strings_en\.json: key \"play\": expected a string, got number; left out"])

# Without the sound manifest the game plays silent; without the sprite manifest pictures are blank;
# without the correct-marker template a right answer goes straight on to the level-complete screen.
LION = "open-level 0\nwait 0.1\ntap aslan\nwait 1.2\nexpect scene NextLevel\n"
SHEEP = "open-level 3\nwait 0.1\n" + "tap plusButton\n" * 8 + "tap submitButton\nwait 1.3\nexpect scene NextLevel\n"
for name, remove, script, says in [
        ("no-sound-manifest", "sounds/sounds.json", LION, r"sounds\.json: cannot read file; the game plays silent"),
        ("no-sprite-manifest", "sprites.json", LION, r"sprites\.json: cannot read file"),
        ("no-marker-template", "templates/CorrectMarker.json", SHEEP,
         r"StartScreen\.json: object \"GameManager\": field \"GameManager\.correctPrefab\": unknown template "
         r"\"CorrectMarker\"[\s\S]*going on to the level-complete screen")]:
    root = broken_copy(name, lambda root, remove=remove: (root / remove).unlink() or root)
    run(name, root, script, [says])

# Touches far off the canvas, on the real game: nothing breaks and the start screen still answers.
run("touches-far-outside", assets,
    "press 1e9 -1e9\nmove -1e9 1e9\nrelease\npress 1 99999 -99999\npress 2 540 960\nmove 1 -99999 5\n"
    "release 1\nrelease 2\ntap -5 -5\nexpect scene StartScreen\ntap readyButton\nwait 0.3\nexpect no-log-errors\n", [])

for f in failures:
    print("FAIL " + f, file=sys.stderr)
sys.exit(1 if failures else 0)
