#!/usr/bin/env python3
"""Load time and peak memory of the deepest scene the game accepts (objects nested 64 levels, each
level with a picture, a text and three siblings), against an empty scene, through the real binary.
Usage: bench/deep_scene.py [BUILD_DIR] [RUNS]"""
import json
import os
import pathlib
import resource
import shutil
import subprocess
import sys
import tempfile
import time

DEPTH = 64  # the loader's cap on object nesting


def nested(depth):
    node = {"name": f"n{depth - 1}", "size": [100, 100], "image": {"sprite": "white"}}
    for level in range(depth - 2, -1, -1):
        siblings = [{"name": f"s{level}_{k}", "size": [40, 40], "image": {"sprite": "white"}} for k in range(3)]
        node = {"name": f"n{level}", "size": [100, 100], "text": {"text": f"level {level}", "fontSize": 20},
                "children": [node] + siblings}
    return {"objects": [node]}


def measure(exe, assets, scene, runs):
    best = None
    for _ in range(runs):
        with tempfile.TemporaryDirectory() as data:
            env = dict(os.environ, SDL_VIDEODRIVER="dummy", SDL_AUDIODRIVER="dummy", QX_ASSETS=str(assets))
            t0 = time.monotonic()
            proc = subprocess.Popen([exe, "--headless", "--scene", scene, "--frames", "1", "--data", data], env=env,
                                    stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, text=True)
            _, err = proc.communicate()
            took = time.monotonic() - t0
            if proc.returncode != 0:
                sys.exit(f"the game refused {scene}:\n{err[-1500:]}")
            best = took if best is None else min(best, took)
    peak = resource.getrusage(resource.RUSAGE_CHILDREN).ru_maxrss / 1024
    return best, peak


def main():
    build = pathlib.Path(sys.argv[1] if len(sys.argv) > 1 else "build").resolve()
    runs = int(sys.argv[2]) if len(sys.argv) > 2 else 5
    exe = str(build / "quandrix")
    with tempfile.TemporaryDirectory() as tmp:
        assets = pathlib.Path(tmp) / "assets"
        shutil.copytree(build / "assets", assets, symlinks=True)
        (assets / "scenes" / "Empty.json").write_text('{"objects": []}')
        (assets / "scenes" / "Deep.json").write_text(json.dumps(nested(DEPTH)))
        # Peak memory is per process tree: measure the empty scene first, the deep one after.
        empty_t, empty_peak = measure(exe, assets, "Empty", runs)
        deep_t, deep_peak = measure(exe, assets, "Deep", runs)
    objects = 1 + (DEPTH - 1) * 4
    print(f"deepest accepted scene ({DEPTH} levels, {objects} objects): start, load and one frame "
          f"{deep_t * 1000:.0f} ms (empty scene {empty_t * 1000:.0f} ms); peak memory {deep_peak:.0f} MB "
          f"(empty scene {empty_peak:.0f} MB)")


if __name__ == "__main__":
    main()
