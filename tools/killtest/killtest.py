#!/usr/bin/env python3
"""Kill test of the preference store: the headless game plays a seeded workload (coins, skips,
solved levels, gift times) on one store and is killed with SIGKILL at seeded random moments.

Every run journals each write before and after it (QA command "prefs journal"). The next run's
journal opens with the values the game read back from the store; each must be the last value
acknowledged before the kill, or the one write that was in flight. Never torn, never older.

With --at-every-sync PRELOAD (the sync_kill.c library) it plays "claim the daily gift, then skip
a level" instead and kills the game at every sync of the store, just before and just after each.
After each kill the store must hold each purchase whole or not at all: the gift's coins with the
gift time, the skip's coins with the skipped mark and the unlocked next level.

Usage: killtest.py --exe QUANDRIX --work DIR [--kills N] [--seed S] [--assets DIR] [--at-every-sync LIB]
Exit 0 when every kill was survived; prints "kills survived, values checked".
"""
import argparse
import os
import pathlib
import random
import re
import shutil
import signal
import sqlite3
import subprocess
import sys
import time

from solutions import quick_solutions

GAME_ERRORS = re.compile(r"^\[error\]", re.M)


def unescape(text):
    out, i = [], 0
    while i < len(text):
        c = text[i]
        if c == "\\" and i + 1 < len(text):
            out.append({"t": "\t", "n": "\n", "r": "\r", "\\": "\\"}.get(text[i + 1], text[i + 1]))
            i += 2
        else:
            out.append(c)
            i += 1
    return "".join(out)


def read_journal(path):
    """(snapshot or None, writes): writes are (phase, key, type, value, status); a batch shows as
    ("batch",), its writes, ("commit",) and ("committed", status)."""
    snap, writes, ready = {}, [], False
    if not path.exists():
        return None, []
    for raw in path.read_text(encoding="utf-8", errors="replace").split("\n"):
        if not raw:
            continue
        parts = raw.split("\t")
        if parts[0] == "ready":
            ready = True
        elif parts[0] == "snap" and len(parts) >= 4:
            snap[unescape(parts[1])] = (parts[2], unescape(parts[3]))
        elif parts[0] in ("batch", "commit"):
            writes.append((parts[0], "", "", "", ""))
        elif parts[0] == "committed":
            writes.append((parts[0], "", "", "", parts[1] if len(parts) > 1 else ""))
        elif parts[0] in ("begin", "ack") and len(parts) >= 4:
            writes.append((parts[0], unescape(parts[1]), parts[2], unescape(parts[3]),
                           parts[4] if len(parts) > 4 else ""))
        else:
            raise ValueError(f"{path}: unreadable journal line {raw!r}")
    return (snap if ready else None), writes


def apply(state, key, typ, value):
    state = dict(state)
    if typ == "del":
        state.pop(key, None)
    elif typ == "delall":
        state.clear()
    else:
        state[key] = (typ, value)
    return state


def allowed_states(base, writes):
    """The acknowledged state after `writes`, and the state with the write or batch in flight (or None).
    A batch is one write: until it is committed none of it counts, and it is in flight from "commit"."""
    state, pending, problems = dict(base), None, []
    batch = None  # the state the open batch builds
    for phase, key, typ, value, status in writes:
        if phase == "batch":
            batch, pending = dict(state), None
        elif phase == "commit":
            pending = batch
        elif phase == "committed":
            if status != "durable":
                problems.append(f"batch acknowledged as {status}, not durable")
            state, batch, pending = pending if pending is not None else state, None, None
        elif batch is not None:
            if phase == "ack":
                batch = apply(batch, key, typ, value)
        elif phase == "begin":
            pending = apply(state, key, typ, value)
        else:
            if status != "durable":
                problems.append(f"write of {key!r} acknowledged as {status}, not durable")
            state = apply(state, key, typ, value)
            pending = None
    return state, pending, problems


def diff(expected, got):
    lines = []
    for key in sorted(set(expected) | set(got)):
        if expected.get(key) != got.get(key):
            lines.append(f"  {key}: expected {expected.get(key)!r}, read back {got.get(key)!r}")
    return "\n".join(lines)


def workload(rng, journal, levels, lines=400):
    out = [f'prefs journal "{journal}"']
    for _ in range(lines):
        r = rng.random()
        if r < 0.35:
            out.append(f"pref set coins {rng.randint(0, 100000)}")
        elif r < 0.55:
            out.append(f"pref set skipped{rng.randrange(78)} {rng.randint(0, 1)}")
        elif r < 0.70:
            # A gift opening stores the moment as a signed 64-bit decimal.
            out.append(f"pref set-string lastGiftTime \"{rng.randint(-2**63, 2**63 - 1)}\"")
        elif r < 0.80:
            out.append(f"pref set lastUnlockedLevel {rng.randrange(78)}")
        elif levels:
            out += levels[rng.choice(sorted(levels))]
        else:
            out.append("wait 0.1")
    return "\n".join(out) + "\n"


def read_store(db, recover=False):
    """The values as SQLite itself reads them, and its integrity verdict. With recover, a hot
    journal left by the kill is rolled back first, as the next start would."""
    con = sqlite3.connect(str(db)) if recover else sqlite3.connect(f"file:{db}?mode=ro", uri=True)
    try:
        verdict = con.execute("PRAGMA integrity_check").fetchone()[0]
        rows = {k: (t, str(v)) for k, t, v in con.execute("SELECT key, type, value FROM prefs")}
    finally:
        con.close()
    return verdict, rows


# Claim the daily gift (+10), then skip level index 0 (-50): two purchases on a fresh store.
GIFT_THEN_SKIP = """clock set 2025-03-01T12:00:00Z
open-level 0
wait 0.3
tap giftButton
wait 0.6
tap LevelUI/GiftPanel/popUp/content/skipButton
wait 0.2
tap giftCloseButton
wait 0.6
tap LevelUI/BottomBar/skipButton
wait 0.4
tap LevelUI/SkipPanel/popUp/skipButton
wait 0.3
expect scene Level1
expect coins 10
"""

# (coins, gift taken, level 0 skipped, lastUnlockedLevel) of every whole state of the workload.
WHOLE_STATES = {
    (50, False, False, 0): "before the gift",
    (60, True, False, 0): "gift taken",
    (10, True, True, 1): "gift taken and level skipped",
}


def purchase_state(rows):
    coins = int(rows["coins"][1]) if "coins" in rows else 50
    skipped = rows.get("skipped0", ("int", "0"))[1] == "1"
    unlocked = int(rows["lastUnlockedLevel"][1]) if "lastUnlockedLevel" in rows else 0
    return coins, "lastGiftTime" in rows, skipped, unlocked


def at_every_sync(args, exe, work, env):
    """Kills the gift-then-skip workload at every sync of the store; returns the exit status."""
    script = work / "gift_then_skip.qs"
    script.write_text(GIFT_THEN_SKIP, encoding="utf-8")
    check = work / "restart.qs"
    check.write_text("wait 0.2\n", encoding="utf-8")

    def play(folder, extra, qs=script):
        db = folder / "prefs.db"
        run_env = dict(env, LD_PRELOAD=str(pathlib.Path(args.at_every_sync).resolve()), QX_SYNC_PATH=str(db), **extra)
        return subprocess.run([exe, "--headless", "--script", str(qs), "--prefs", str(db), "--data", str(folder / "data")],
                              env=run_env, cwd=work, stdout=subprocess.PIPE, stderr=subprocess.PIPE, text=True,
                              timeout=120)

    started = time.monotonic()
    counting = work / "count"
    counting.mkdir()
    done = play(counting, {"QX_SYNC_LOG": str(counting / "syncs.txt")})
    if done.returncode != 0:
        print(f"FAIL the workload itself fails:\n{done.stdout[-2000:]}{done.stderr[-2000:]}", file=sys.stderr)
        return 1
    syncs = len((counting / "syncs.txt").read_text().splitlines()) if (counting / "syncs.txt").exists() else 0
    if syncs == 0:
        print("FAIL no sync of the store was seen: is the preload library working?", file=sys.stderr)
        return 1

    kills = split = 0
    failures = []
    for point in range(1, syncs + 1):
        for when in ("before", "after"):
            folder = work / f"sync{point}-{when}"
            folder.mkdir()
            done = play(folder, {"QX_KILL_AT_SYNC": str(point), "QX_KILL_WHEN": when})
            where = f"kill {when} sync {point} of {syncs}"
            if done.returncode != -signal.SIGKILL:
                failures.append(f"{where}: the game was not killed (exit {done.returncode})")
                continue
            kills += 1
            db = folder / "prefs.db"
            if not db.exists():
                continue  # killed before the store was made: nothing bought, nothing lost
            try:
                verdict, rows = read_store(db, recover=True)
            except sqlite3.OperationalError as e:
                if "no such table" not in str(e):
                    raise
                verdict, rows = "ok", {}  # killed while the store was being made
            if verdict != "ok":
                failures.append(f"{where}: integrity_check says {verdict}")
                continue
            state = purchase_state(rows)
            if state not in WHOLE_STATES:
                split += 1
                failures.append(f"{where}: a split purchase: coins {state[0]}, gift time "
                                f"{'stored' if state[1] else 'absent'}, level 0 {'skipped' if state[2] else 'not skipped'}, "
                                f"lastUnlockedLevel {state[3]}")
                continue
            again = subprocess.run([exe, "--headless", "--script", str(check), "--prefs", str(db), "--data",
                                    str(folder / "data")], env=env, cwd=work, stdout=subprocess.PIPE,
                                   stderr=subprocess.PIPE, text=True, timeout=60)
            if again.returncode != 0 or GAME_ERRORS.search(again.stderr) or list(folder.glob("prefs.db.corrupt-*")):
                failures.append(f"{where}: the next start did not read the store cleanly:\n{again.stderr[-1500:]}")
    took = time.monotonic() - started
    print(f"killtest at every sync: {kills} kills survived ({syncs} sync points, before and after each), "
          f"{split} split purchases, {took:.1f} s")
    for f in failures:
        print("FAIL " + f, file=sys.stderr)
    return 1 if failures else 0


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--exe", required=True)
    ap.add_argument("--work", required=True)
    ap.add_argument("--kills", type=int, default=30)
    ap.add_argument("--seed", type=int, default=1)
    ap.add_argument("--assets", default=str(pathlib.Path(__file__).resolve().parents[2] / "assets"))
    ap.add_argument("--inject-stale", action="store_true",
                    help="harness self-test: after a kill, put an older coin value into the store; must fail")
    ap.add_argument("--max-delay", type=float, default=0.4, help="seconds after the store is open")
    ap.add_argument("--at-every-sync", metavar="LIB", help="the sync_kill preload library: kill at every sync "
                    "of the gift-then-skip workload and check that no purchase is split")
    args = ap.parse_args()

    work = pathlib.Path(args.work).resolve()
    exe = str(pathlib.Path(args.exe).resolve())
    shutil.rmtree(work, ignore_errors=True)
    work.mkdir(parents=True)
    db = work / "prefs.db"
    rng = random.Random(args.seed)
    levels = quick_solutions()
    env = dict(os.environ, SDL_VIDEODRIVER="dummy", SDL_AUDIODRIVER="dummy")
    if args.at_every_sync:
        return at_every_sync(args, exe, work, env)

    model = None  # the store's state as last verified (None: before the first start)
    inflight = None
    kills = checked = exits = midwrite = 0
    failures = []
    run = 0
    started = time.monotonic()
    while kills < args.kills and not failures:
        run += 1
        journal = work / f"journal-{run}.txt"
        script = work / "workload.qs"
        script.write_text(workload(rng, journal, levels), encoding="utf-8")
        err = open(work / "stderr.txt", "w+")
        proc = subprocess.Popen([exe, "--headless", "--script", str(script), "--prefs", str(db), "--data",
                                 str(work / "data"), "--seed", str(run)], stdout=subprocess.DEVNULL, stderr=err,
                                env=env, cwd=work)
        # Most kills land among the writes; some during start-up, before the store is read.
        early = rng.random() < 0.15
        delay = rng.uniform(0, 0.15) if early else rng.uniform(0, args.max_delay)
        t0 = time.monotonic()
        if not early:
            while time.monotonic() - t0 < 30 and proc.poll() is None:
                if journal.exists() and b"ready" in journal.read_bytes()[:1 << 20]:
                    break
                time.sleep(0.002)
        time.sleep(delay)
        killed = proc.poll() is None
        if killed:
            proc.send_signal(signal.SIGKILL)
            kills += 1
        else:
            exits += 1
        rc = proc.wait()
        err.seek(0)
        log = err.read()
        err.close()
        if not killed and rc != 0:
            failures.append(f"run {run}: the game exited with {rc} before the kill:\n{log[-2000:]}")
            break
        if GAME_ERRORS.search(log):
            failures.append(f"run {run}: the game logged an error:\n{log[-2000:]}")
            break

        snap, writes = read_journal(journal)
        if killed and writes and writes[-1][0] in ("begin", "commit"):
            midwrite += 1
        if args.inject_stale and kills == 3 and killed:
            con = sqlite3.connect(db)
            con.execute("INSERT OR REPLACE INTO prefs VALUES ('coins', 'int', -1)")
            con.commit()
            con.close()
        if snap is not None:
            if model is not None:
                ok = snap == model or (inflight is not None and snap == inflight)
                checked += len(set(model) | set(snap))
                if not ok:
                    failures.append(f"run {run}: the store read back is neither the acknowledged state nor the one "
                                    f"with the write in flight:\n{diff(model, snap)}")
                    break
            model, inflight, problems = allowed_states(snap, writes)
            if problems:
                failures.append(f"run {run}: " + "; ".join(problems))
        # Without a snapshot the game was killed before it read the store: the last verdict stands.

    # Last word from SQLite itself: the file is sound and holds one of the allowed states.
    if not failures and db.exists():
        verdict, rows = read_store(db)
        checked += len(rows)
        if verdict != "ok":
            failures.append(f"integrity_check after the last kill: {verdict}")
        elif model is not None and rows != model and rows != inflight:
            failures.append(f"after the last kill SQLite reads:\n{diff(model, rows)}")
    for corrupt in work.glob("prefs.db.corrupt-*"):
        failures.append(f"the store was found corrupt and moved aside to {corrupt.name}")

    took = time.monotonic() - started
    print(f"killtest: {kills} kills survived, {midwrite} of them mid-write, {exits} runs ended on their own, {checked} values checked, "
          f"{took:.1f} s, seed {args.seed}")
    for f in failures:
        print("FAIL " + f, file=sys.stderr)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
