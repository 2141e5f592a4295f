#!/usr/bin/env python3
"""The store while another program holds it locked: the headless game plays the economy (gift,
hints, a skip, coin changes); part way through this harness takes the database's write lock, later
it lets go, and the game must save everything it acknowledged while it still runs. A second run keeps
the lock past the game's exit: the game must end within a bounded time and say what it could not
save. Prints the longest frame while the store was locked.

Usage: locked_store.py --exe QUANDRIX --work DIR [--rounds N] [--stall-ms MS]
Exit 0 when nothing was lost and no frame stalled longer than --stall-ms (a stall, not a speed goal).
"""
import argparse
import os
import pathlib
import re
import shutil
import sqlite3
import subprocess
import sys
import time

START_COINS = 5000
REPORT = re.compile(r"frames (\d+), longest ([\d.]+) ms, mean ([\d.]+) ms")


def play_script(rounds):
    """Spends and earns coins while the store is locked; every value is known in advance."""
    lines = ["clock set 2025-03-01T12:00:00Z", "open-level 0", "wait 0.3", "tap LevelUI/BottomBar/hintButton",
             "wait 0.4", "tap hintCloseButton", "wait 0.4", "frames reset", "echo take the lock now",
             "wait-file lock-taken 10", "tap giftButton", "wait 0.6", "tap LevelUI/GiftPanel/popUp/content/skipButton", "wait 0.2",
             "tap giftCloseButton", "wait 0.6"]
    coins = START_COINS - 25 + 10
    for i in range(rounds):
        lines += ["tap LevelUI/BottomBar/hintButton", "wait 0.4", "tap hintCloseButton", "wait 0.4",
                  f"pref set skipped{10 + i} 1", "wait 0.1"]
        coins -= 25
    lines += ["tap LevelUI/BottomBar/skipButton", "wait 0.4", "tap LevelUI/SkipPanel/popUp/skipButton", "wait 0.3",
              "expect scene Level1", f"expect coins {coins - 50}", "frames report"]
    return lines, coins - 50


def hold(db):
    con = sqlite3.connect(str(db), isolation_level=None, timeout=10)
    con.execute("BEGIN EXCLUSIVE")
    return con


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--exe", required=True)
    ap.add_argument("--work", required=True)
    ap.add_argument("--rounds", type=int, default=20)
    ap.add_argument("--stall-ms", type=float, default=1000.0)
    args = ap.parse_args()
    work = pathlib.Path(args.work).resolve()
    shutil.rmtree(work, ignore_errors=True)
    work.mkdir(parents=True)
    exe = str(pathlib.Path(args.exe).resolve())
    env = dict(os.environ, SDL_VIDEODRIVER="dummy", SDL_AUDIODRIVER="dummy")
    failures = []

    def run(name, lines, db, holder=None, release_on=None, take_on=None):
        script = work / f"{name}.qs"
        script.write_text("\n".join(lines) + "\n", encoding="utf-8")
        proc = subprocess.Popen([exe, "--headless", "--script", str(script), "--prefs", str(db), "--data",
                                 str(work / "data")], env=env, cwd=work, stdout=subprocess.PIPE,
                                stderr=subprocess.PIPE, text=True)
        out = []
        for line in proc.stdout:
            out.append(line)
            if take_on and take_on in line:
                holder = hold(db)
                (work / "lock-taken").touch()
            if release_on and release_on in line and holder is not None:
                holder.rollback() if holder.in_transaction else None
                holder.close()
                holder = None
        err = proc.stderr.read()
        return proc.wait(), "".join(out), err, holder

    # A store with a saved game in it.
    db = work / "prefs.db"
    rc, out, err, _ = run("first", ["open-level 0", "wait 0.2", f"pref set coins {START_COINS}"], db)
    if rc != 0:
        print(f"FAIL the first run failed:\n{out}{err}", file=sys.stderr)
        return 1

    # Locked while the player plays; the lock goes; everything must reach the disk while the game runs.
    lines, final_coins = play_script(args.rounds)
    lines += ["echo release the lock now", "prefs wait-saved 10", "expect coins %d" % final_coins]
    started = time.monotonic()
    rc, out, err, holder = run("locked", lines, db, None, "release the lock now", "take the lock now")
    took = time.monotonic() - started
    if holder is not None:
        holder.close()
    m = REPORT.search(out)
    if rc != 0 or not m:
        failures.append(f"the locked run failed (exit {rc}):\n{out[-1500:]}{err[-1500:]}")
    else:
        frames, longest, mean = int(m.group(1)), float(m.group(2)), float(m.group(3))
        print(f"locked store: longest frame {longest:.2f} ms, mean {mean:.3f} ms over {frames} frames while "
              f"the store was locked ({took:.1f} s for the whole run)")
        if longest > args.stall_ms:
            failures.append(f"a frame waited {longest:.0f} ms on the locked store")
        if "locked by another program" not in err:
            failures.append("the game did not say that the store was locked")
    con = sqlite3.connect(f"file:{db}?mode=ro", uri=True)
    rows = dict(con.execute("SELECT key, value FROM prefs"))
    con.close()
    want = {"coins": final_coins, "skipped0": 1, "lastUnlockedLevel": 1}
    want.update({f"skipped{10 + i}": 1 for i in range(args.rounds)})
    lost = {k: (v, rows.get(k)) for k, v in want.items() if rows.get(k) != v}
    if "lastGiftTime" not in rows:
        lost["lastGiftTime"] = ("a time", None)
    if lost:
        failures.append("acknowledged changes were not saved after the lock went: " +
                        ", ".join(f"{k} (want {w}, on disk {g})" for k, (w, g) in sorted(lost.items())))

    # Locked past the exit: a bounded wait, then a message naming what could not be saved.
    holder = hold(db)
    started = time.monotonic()
    rc, out, err, holder = run("exit", ["open-level 2", "wait 0.2", "pref set coins 4321"], db, holder)
    took = time.monotonic() - started
    holder.close()
    print(f"locked at exit: the game ended after {took:.1f} s")
    if took > 15:
        failures.append(f"the game took {took:.1f} s to end with the store locked")
    if "could not be saved" not in err or "'coins'" not in err:
        failures.append(f"the game did not say which changes it could not save:\n{err[-1500:]}")
    con = sqlite3.connect(f"file:{db}?mode=ro", uri=True)
    coins = con.execute("SELECT value FROM prefs WHERE key = 'coins'").fetchone()[0]
    con.close()
    if coins != final_coins:
        failures.append(f"after the locked exit the store holds {coins} coins, not the last saved {final_coins}")

    for f in failures:
        print("FAIL " + f, file=sys.stderr)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
