#!/usr/bin/env python3
"""Two games started on one saved game. Game A plays (a hint at level 5); meanwhile a second game B
is started on the same store, headless with --prefs and as a window on the same data folder, and
tries to skip level 0. Whatever each game reported as done must be in the store at the end: the
coins it paid and the level it unlocked. A game that is refused must say the game is already
running, end with status 4 and leave the store as it was. After A ends, and after a game is killed,
the store can be opened again at once.

Usage: two_instances.py QUANDRIX WORK_DIR
"""
import hashlib
import os
import pathlib
import shutil
import signal
import sqlite3
import subprocess
import sys
import time

exe, work = str(pathlib.Path(sys.argv[1]).resolve()), pathlib.Path(sys.argv[2]).resolve()
shutil.rmtree(work, ignore_errors=True)
work.mkdir(parents=True)
env = dict(os.environ, SDL_VIDEODRIVER="dummy", SDL_AUDIODRIVER="dummy")
data = work / "data"
store = data / "prefs.db"
START = 5000
failures = []

HINT = ["open-level 5", "wait 0.3", "tap LevelUI/BottomBar/hintButton", "wait 0.4", "tap hintCloseButton", "wait 0.4",
        f"expect coins {START - 25}", "prefs wait-saved 5", "echo done coins -25 unlocked 5"]
SKIP = ["open-level 0", "wait 0.3", "tap LevelUI/BottomBar/skipButton", "wait 0.4",
        "tap LevelUI/SkipPanel/popUp/skipButton", "wait 0.3", "expect scene Level1", f"expect coins {START - 50}",
        "prefs wait-saved 5", "echo done coins -50 unlocked 1"]


def script(name, lines):
    path = work / f"{name}.qs"
    path.write_text("\n".join(lines) + "\n", encoding="utf-8")
    return str(path)


def start(args):
    return subprocess.Popen([exe] + args, env=env, cwd=work, stdout=subprocess.PIPE, stderr=subprocess.PIPE, text=True)


def headless(name, lines):
    return start(["--headless", "--script", script(name, lines), "--prefs", str(store), "--data", str(data)])


def read_until(proc, word, timeout=60):
    """Lines of stdout up to one containing `word` (or to the end of the output)."""
    lines = []
    deadline = time.monotonic() + timeout
    while time.monotonic() < deadline:
        line = proc.stdout.readline()
        if not line:
            break
        lines.append(line)
        if word in line:
            break
    return lines


def done_reports(lines):
    return [line.split("done ", 1)[1].split() for line in lines if ": done " in line]


def store_hash():
    h = hashlib.sha256()
    for suffix in ("", "-wal"):
        p = pathlib.Path(str(store) + suffix)
        h.update(p.read_bytes() if p.exists() else b"-")
    return h.hexdigest()


def stored():
    con = sqlite3.connect(f"file:{store}?mode=ro", uri=True, timeout=10)
    values = dict(con.execute("SELECT key, value FROM prefs"))
    con.close()
    return values


# A saved game with coins to spend.
seed = subprocess.run([exe, "--headless", "--script", script("seed", [f"pref set coins {START}"]),
                      "--prefs", str(store), "--data", str(data)], env=env, capture_output=True, text=True, timeout=60)
if seed.returncode != 0:
    sys.exit(f"cannot make the saved game: {seed.stderr[-800:]}")

a = headless("a", ["echo ready", "wait-file go-a 60"] + HINT + ["wait-file go-a2 60", "echo end"])
reports = {"A": [], "B": [], "window": []}
read_until(a, "ready")

# B starts while A runs; if it is let in it waits, so that A's hint falls between its start and its skip.
before = store_hash()
b = headless("b", ["echo ready", "wait-file go-b 60"] + SKIP)
b_out = read_until(b, "ready", timeout=30)
b_running = b.poll() is None and any("ready" in line for line in b_out)
if not b_running:
    b.wait(timeout=30)
    b_err = b.stderr.read()
    if store_hash() != before:
        failures.append("the refused headless game changed the store")
(work / "go-a").touch()
reports["A"] += done_reports(read_until(a, "done"))
if b_running:
    (work / "go-b").touch()
    b_out += b.stdout.readlines()
    b.wait(timeout=60)
    b_err = b.stderr.read()
reports["B"] = done_reports(b_out)
print(f"second headless game: status {b.returncode}, reported {reports['B'] or 'nothing'}")
if b.returncode != 4 or "already running" not in b_err:
    failures.append(f"the second headless game on the store was not refused as already running "
                    f"(status {b.returncode}):\n{b_err[-600:]}")

# A window on the same data folder: the same store.
before = store_hash()
w = start(["--data", str(data), "--frames", "30"])
try:
    w_out, w_err = w.communicate(timeout=60)
except subprocess.TimeoutExpired:
    w.kill()
    w_out, w_err = w.communicate()
    failures.append("the second game in a window did not end within 60 s")
print(f"second game in a window: status {w.returncode}")
if w.returncode != 4 or "already running" not in w_err:
    failures.append(f"the second game in a window was not refused as already running (status {w.returncode}):\n"
                    f"{w_err[-600:]}")
elif store_hash() != before:
    failures.append("the refused game in a window changed the store")

(work / "go-a2").touch()
a_out, a_err = a.communicate(timeout=60)
if a.returncode != 0:
    failures.append(f"game A failed (status {a.returncode}):\n{a_err[-800:]}")

values = stored()
done = [r for who in reports.values() for r in who]
want_coins = START + sum(int(r[1]) for r in done)
want_unlocked = max([int(r[3]) for r in done] + [0])
print(f"reported done: A {reports['A']}, B {reports['B'] or 'nothing'}")
print(f"store: coins {values.get('coins')} (want {want_coins}), lastUnlockedLevel {values.get('lastUnlockedLevel')} "
      f"(want at least {want_unlocked})")
if values.get("coins") != want_coins:
    failures.append(f"the store holds {values.get('coins')} coins; what the games reported as done makes {want_coins}")
if (values.get("lastUnlockedLevel") or 0) < want_unlocked:
    failures.append(f"the store's lastUnlockedLevel is {values.get('lastUnlockedLevel')}; a game reported level "
                    f"{want_unlocked} unlocked")

# Once A has ended the store is free; a game killed outright frees it too.
after = headless("after", [f"expect coins {want_coins}"])
if after.wait(timeout=60) != 0:
    failures.append(f"a game started after A ended could not use the store:\n{after.stderr.read()[-600:]}")
killed = headless("killed", ["echo ready", "wait 100000"])
read_until(killed, "ready")
killed.send_signal(signal.SIGKILL)
killed.wait()
again = headless("again", [f"expect coins {want_coins}"])
if again.wait(timeout=60) != 0:
    failures.append(f"a game started after one was killed could not use the store:\n{again.stderr.read()[-600:]}")

for f in failures:
    print("FAIL " + f, file=sys.stderr)
sys.exit(1 if failures else 0)
