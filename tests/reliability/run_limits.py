#!/usr/bin/env python3
"""How a headless run ends and what it reads: SIGTERM and SIGINT stop a long script promptly with a
non-zero status; a script that is not a regular file or is too large is refused by name; a prefs
journal that cannot be written is an error; a named pipe as the store or among the sprite files is
refused by name instead of hanging the start, and a start that does hang on one ends on SIGTERM.
Usage: run_limits.py QUANDRIX WORK_DIR [BUILD_ASSETS]"""
import os
import pathlib
import shutil
import signal
import subprocess
import sys
import time

ASSETS = pathlib.Path(sys.argv[3]).resolve() if len(sys.argv) > 3 else None

exe, work = str(pathlib.Path(sys.argv[1]).resolve()), pathlib.Path(sys.argv[2]).resolve()
shutil.rmtree(work, ignore_errors=True)
work.mkdir(parents=True)
env = dict(os.environ, SDL_VIDEODRIVER="dummy", SDL_AUDIODRIVER="dummy")
failures = []


def start(args, run_env=None):
    return subprocess.Popen([exe, "--headless", "--data", str(work / "data")] + args, env=run_env or env, cwd=work,
                            stdout=subprocess.PIPE, stderr=subprocess.PIPE, text=True)


# A script of hours of game time, stopped by a signal once it runs.
long_script = work / "long.qs"
long_script.write_text('echo started\nwait 80000\nexpect scene Nowhere\n')
for sig in (signal.SIGTERM, signal.SIGINT):
    for args in (["--script", str(long_script)], ["--frames", "100000000"]):
        proc = start(args)
        if args[0] == "--script":
            proc.stdout.readline()  # "started": the script runs
        else:
            time.sleep(0.5)
        proc.send_signal(sig)
        t0 = time.monotonic()
        try:
            out, err = proc.communicate(timeout=10)
        except subprocess.TimeoutExpired:
            proc.kill()
            failures.append(f"{sig.name} on {args[0]}: the run did not end within 10 s")
            continue
        took = time.monotonic() - t0
        if proc.returncode == 0:
            failures.append(f"{sig.name} on {args[0]}: exit status 0")
        elif "stopped by signal" not in err:
            failures.append(f"{sig.name} on {args[0]}: no message saying why it stopped:\n{err[-800:]}")
        print(f"{sig.name} on {args[0]}: ended after {took:.2f} s with status {proc.returncode}")

big = work / "big.qs"
with open(big, "wb") as f:
    f.truncate(17 << 20)
(work / "folder.qs").mkdir()
cases = [
    ("/dev/zero", "is not a regular file"),
    (str(work / "folder.qs"), "is not a regular file"),
    (str(big), "larger than 16 MB"),
    (str(work / "missing.qs"), "cannot read the script"),
]
for path, want in cases:
    proc = start(["--script", path])
    try:
        out, err = proc.communicate(timeout=20)
    except subprocess.TimeoutExpired:
        proc.kill()
        failures.append(f"--script {path}: still running after 20 s")
        continue
    if proc.returncode == 0 or want not in err or path not in err:
        failures.append(f"--script {path}: status {proc.returncode}, want a refusal saying \"{want}\":\n{err[-800:]}")

journal = work / "journal.qs"
journal.write_text('prefs journal "/dev/full"\nwait 0.1\n')
proc = start(["--script", str(journal), "--prefs", str(work / "p.db")])
out, err = proc.communicate(timeout=20)
if proc.returncode == 0 or "/dev/full" not in err or "cannot write" not in err:
    failures.append(f"a journal on a full device: status {proc.returncode}, want an error naming it:\n{err[-800:]}")

# Named pipes where the game reads its files: each is refused by name and the game plays on.
quick = work / "quick.qs"
quick.write_text("expect scene StartScreen\nopen-level 0\nwait 0.2\nexpect scene Level0\n")
fifo_store = work / "fifo.db"
os.mkfifo(fifo_store)
pipes = [("a named pipe as the store", ["--prefs", str(fifo_store)], env, str(fifo_store))]
if ASSETS:
    piped = work / "assets-piped"
    shutil.copytree(ASSETS, piped, symlinks=True)
    os.mkfifo(piped / "sprites" / "zz-pipe.json")
    pipes.append(("a named pipe among the sprite files", [], dict(env, QX_ASSETS=str(piped)),
                  str(piped / "sprites" / "zz-pipe.json")))
for what, args, run_env, path in pipes:
    proc = start(["--script", str(quick)] + args, run_env)
    try:
        out, err = proc.communicate(timeout=30)
    except subprocess.TimeoutExpired:
        proc.kill()
        failures.append(f"{what}: the start hung (still running after 30 s)")
        continue
    if proc.returncode != 0 or path not in err or "named pipe" not in err:
        failures.append(f"{what}: status {proc.returncode}, want the game to play on with an error naming "
                        f"{path} as a named pipe:\n{err[-800:]}")
    print(f"{what}: status {proc.returncode}, refused by name: {path in err and 'named pipe' in err}")

# A start that does hang on a file (a pipe in place of a picture of the start screen) ends on SIGTERM.
if ASSETS:
    stuck = work / "assets-stuck"
    shutil.copytree(ASSETS, stuck, symlinks=True)
    for picture in (stuck / "emoji").glob("*.svg"):
        picture.unlink()
        os.mkfifo(picture)
    proc = start(["--script", str(long_script)], dict(env, QX_ASSETS=str(stuck)))
    time.sleep(2)
    proc.send_signal(signal.SIGTERM)
    try:
        out, err = proc.communicate(timeout=10)
        print(f"SIGTERM while the start waits on a pipe: ended with status {proc.returncode}")
        if proc.returncode == 0 or "stopped by signal" not in err:
            failures.append(f"SIGTERM while the start waits on a pipe: status {proc.returncode}:\n{err[-800:]}")
    except subprocess.TimeoutExpired:
        proc.kill()
        proc.communicate()
        failures.append("SIGTERM while the start waits on a pipe: still running 10 s later")

for f in failures:
    print("FAIL " + f, file=sys.stderr)
sys.exit(1 if failures else 0)
