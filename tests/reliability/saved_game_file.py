#!/usr/bin/env python3
"""The saved game's file through the real game. A store replaced under the running game (an older
copy renamed over it, as a sync client or a restore does) or deleted is noticed when the game goes
to the background and comes back: the file at the path ends up with every value the game held, and
the log says so. A store from a newer version (user_version 2) is played in memory, left byte for
byte as it was, and the start screen says progress is not saved (in English and in Turkish); a coin
count this version cannot read (3 000 000 000) is never written over.

Usage: saved_game_file.py QUANDRIX WORK_DIR
"""
import hashlib
import json
import os
import pathlib
import shutil
import sqlite3
import subprocess
import sys

exe, work = str(pathlib.Path(sys.argv[1]).resolve()), pathlib.Path(sys.argv[2]).resolve()
shutil.rmtree(work, ignore_errors=True)
work.mkdir(parents=True)
env = dict(os.environ, SDL_VIDEODRIVER="dummy", SDL_AUDIODRIVER="dummy")
strings = pathlib.Path(exe).parent / "assets" / "strings"
failures = []


def run(case, lines, db, extra_env=None):
    script = case / "s.qs"
    script.write_text("\n".join(lines) + "\n", encoding="utf-8")
    return subprocess.Popen([exe, "--headless", "--script", str(script), "--prefs", str(db), "--data", str(case)],
                            env=dict(env, **(extra_env or {})), cwd=case, stdout=subprocess.PIPE,
                            stderr=subprocess.PIPE, text=True)


def values(db):
    con = sqlite3.connect(f"file:{db}?mode=ro", uri=True)
    out = dict(con.execute("SELECT key, value FROM prefs"))
    con.close()
    return out


def digest(db):
    return hashlib.sha256(pathlib.Path(db).read_bytes()).hexdigest()


# Replaced or deleted while the game runs: it plays on, goes to the background and back, plays more.
for how in ("renamed-over", "deleted"):
    case = work / how
    case.mkdir()
    db = case / "prefs.db"
    copy = case / "restore.db"
    con = sqlite3.connect(copy)
    con.execute("CREATE TABLE prefs (key TEXT PRIMARY KEY NOT NULL, type TEXT NOT NULL, value NOT NULL)")
    con.execute("INSERT INTO prefs VALUES ('coins', 'int', 50), ('fromTheCopy', 'int', 3)")
    con.execute("PRAGMA user_version = 1")
    con.commit()
    con.close()
    game = run(case, ["open-level 6", "wait 0.3", "pref set skipped2 1", "echo replace now",
                      "wait-file replaced 30", "pause", "wait 0.2", "resume", "tap LevelUI/BottomBar/hintButton",
                      "wait 0.4", "tap hintCloseButton", "wait 0.4", "expect coins 25", "prefs wait-saved 5"], db)
    for line in game.stdout:
        if "replace now" in line:
            if how == "renamed-over":
                os.replace(copy, db)
            else:
                db.unlink()
            (case / "replaced").touch()
    err = game.stderr.read()
    got = values(db) if db.exists() else {}
    want = {"coins": 25, "lastUnlockedLevel": 6, "skipped2": 1}
    if how == "renamed-over":
        want["fromTheCopy"] = 3
    missing = {k: v for k, v in want.items() if got.get(k) != v}
    print(f"store {how} under the game: status {game.wait()}, the file now holds "
          f"{ {k: got.get(k) for k in want} }")
    if game.returncode != 0 or missing:
        failures.append(f"store {how}: status {game.returncode}, the file lacks {missing}:\n{err[-800:]}")
    elif "wrote back" not in err:
        failures.append(f"store {how}: nothing in the log says the values were written back:\n{err[-800:]}")

# A store from a newer version, and one with a coin count this version cannot read.
table = "CREATE TABLE prefs (key TEXT PRIMARY KEY NOT NULL, type TEXT NOT NULL, value NOT NULL)"
notices = {lang: json.loads((strings / f"strings_{lang}.json").read_text(encoding="utf-8"))["save_needs_update"]
           for lang in ("en", "tr")}
for name, version, lang in (("newer", 2, "en"), ("newer-tr", 2, "tr"), ("wide-coins", 1, "en")):
    case = work / name
    case.mkdir()
    db = case / "prefs.db"
    con = sqlite3.connect(db)
    con.execute(table)
    con.execute("INSERT INTO prefs VALUES ('coins', 'int', 3000000000), ('lastUnlockedLevel', 'int', 11)")
    con.execute(f"PRAGMA user_version = {version}")
    con.commit()
    con.close()
    before = digest(db)
    game = run(case, ["expect shown saveNotice", f'expect text saveNotice/label "{notices[lang]}"',
                      f"screenshot {case}/start.png", "tap readyButton", "wait 0.3", "expect scene Level11",
                      "tap LevelUI/BottomBar/hintButton", "wait 0.4", "tap hintCloseButton", "wait 0.4",
                      "expect coins 25"], db, {"SDL_PREFERRED_LOCALES": lang})
    out, err = game.communicate(timeout=120)
    got = values(db)
    print(f"{name} store: status {game.returncode}, coins in the file {got.get('coins')}, "
          f"file unchanged: {digest(db) == before}")
    if game.returncode != 0:
        failures.append(f"{name}: the game did not play on with the notice shown ({game.returncode}):\n"
                        f"{out[-400:]}{err[-800:]}")
    if got.get("coins") != 3000000000:
        failures.append(f"{name}: the coin count was written over: {got.get('coins')}")
    if version > 1 and digest(db) != before:
        failures.append(f"{name}: the newer store was written")

for f in failures:
    print("FAIL " + f, file=sys.stderr)
sys.exit(1 if failures else 0)
